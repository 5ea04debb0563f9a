// The work places, skins, lamps and festival places the game ships with: every row of the sheets
// that names one finds it, it builds with no fault, and it carries the points its kind of work is
// driven by.
#include "economy/WorkTypes.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/AssetManager.h"
#include "foundation/ResourceManager.h"
#include "stage/WorkRegistry.h"
#include "stage/skins/SkinObjects.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace mb;

namespace {

// Works whose cats slice their produce down, or husk it, as a shrinking mesh under the target.
constexpr int SlicedWorks[] = {4, 9, 27, 51, 55, 65};
// Works whose cats cut their produce into pieces shown one at a time.
constexpr int CutWorks[] = {1, 13, 16, 25, 29, 31, 35, 39, 45, 61, 63, 999};
// Festival places hold the chosen decor in child 0 and show their plain look in child 1.
constexpr int FestivalPlaces[] = {108, 116};

template <class List>
bool Has(const List& list, int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

class PlacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
    }
    void TearDown() override {
        Engine::Reset();
        Faults::Clear();
    }

    // Everything wrong with one place, as one line per fault; empty when it is whole.
    static std::vector<std::string> Problems(const Entity_Work::Param& row, GameObject& place) {
        std::vector<std::string> problems;
        auto need = [&](const char* name) -> GameObject* {
            GameObject* found = place.FindDeep(name);
            if (!found) problems.push_back(std::string("no ") + name);
            return found;
        };
        need("unitPos");
        const bool staffedKind =
            row.type == WorkType::Cook || row.type == WorkType::Material || row.type == WorkType::Rest;
        if (staffedKind) need("d_sign");
        if (row.HaveLamp()) {
            GameObject* light = need("handLight");
            if (light && light->childCount() == 0) problems.push_back("handLight has no lamp holder");
        }
        if (row.riding > 0) need("d_ride");
        if (row.type == WorkType::Cook) {
            GameObject* spot = need("spotObj");
            // The cook's events play the flame under child 1 and the puff on child 2.
            GameObject* target = need("targetObj");
            if (target && (target->childCount() < 3 || target->GetChild(1)->childCount() == 0))
                problems.push_back("targetObj lacks its flame and puff");
            GameObject* model = place.Find("model");
            if (spot && target && model && !DropsBesideKitchen(*model, *spot, *target))
                problems.push_back("a cat bringing produce stands in front of the kitchen");
        }
        if (Has(CutWorks, row.index)) {
            GameObject* target = need("targetObj");
            if (target && target->childCount() < 2) problems.push_back("targetObj has fewer than two pieces");
        }
        if (Has(SlicedWorks, row.index)) {
            GameObject* target = need("targetObj");
            if (target && (target->childCount() == 0 ||
                           !target->GetChild(0)->GetComponentInChildren<ModelRenderer>(true)))
                problems.push_back("targetObj has no produce to slice");
        }
        if (Has(FestivalPlaces, row.index) && place.childCount() < 2)
            problems.push_back("no decor holder and plain look");
        // A place with more than one look shows the equipped one from its group of skins.
        if (row.existWorkSkins.size() > 1) {
            GameObject* skins = need("skins");
            if (skins && skins->childCount() != int(row.existWorkSkins.size()))
                problems.push_back(
                    Format("{0} looks for {1} skins", skins->childCount(), int(row.existWorkSkins.size())));
        }
        for (bool timer : {false, true})
            SkinListsCover(place, timer, timer ? row.existTimerSkins.size() : row.existWorkSkins.size(),
                           problems);
        return problems;
    }

    // A cat bringing produce puts it down half a step from the kitchen's spot, turned anywhere
    // from the world's -x to its +z: wherever in that quarter it stands, it stands beside the
    // kitchen or a little behind it, never between it and the camera.
    static bool DropsBesideKitchen(const GameObject& model, const GameObject& spot,
                                   const GameObject& kitchen) {
        constexpr float DropReach = 0.5f, ClearSide = 0.3f, AheadAtMost = 0.05f;
        const Vec3 towardCamera = model.TransformDirection(Vec3(0, 0, 1));
        const Vec3 across = model.TransformDirection(Vec3(1, 0, 0));
        for (Vec3 side : {Vec3(-1, 0, 0.01f), Vec3(-1, 0, 1), Vec3(-0.01f, 0, 1)}) {
            Vec3 offset = spot.position() + glm::normalize(side) * DropReach - kitchen.position();
            offset.y = 0;
            if (glm::dot(offset, towardCamera) > AheadAtMost ||
                std::abs(glm::dot(offset, across)) < ClearSide)
                return false;
        }
        return true;
    }

    // Every list of the place's skin parts has an entry for each skin of its row, and every
    // material a part names is made by one of them.
    static void SkinListsCover(GameObject& place, bool timer, size_t skins,
                               std::vector<std::string>& problems) {
        const size_t faults = Faults::Count();
        const SkinObjects described = SkinObjects::Of(place, timer);
        if (Faults::Count() != faults) problems.push_back("a skin part names a material no part makes");
        std::vector<size_t> sizes;
        for (const auto& change : described.MaterialColors)
            sizes.push_back(change.Change_Colors.size());
        for (const auto& change : described.MeshChanges)
            sizes.push_back(change.Change_Meshs.size());
        for (const auto& change : described.StartColors)
            sizes.push_back(change.Change_StartColors.size());
        for (const auto& change : described.ColorGradients)
            sizes.push_back(change.Change_ColorOverLifetimes.size());
        for (size_t size : sizes)
            if (size != skins)
                problems.push_back(Format("a skin part lists {0} entries for {1} {2} skins", int(size),
                                          int(skins), timer ? "timer" : "work"));
    }

    // A model named by a sheet builds at the stage's two qualities with no fault.
    static void ExpectModel(const std::string& sheet, const std::string& name) {
        for (float quality : {Models::Qualities[0], Models::Qualities[1]}) {
            Faults::Clear();
            EXPECT_TRUE(Models::Get(name, {}, quality)) << sheet << ": " << name;
            EXPECT_EQ(Faults::Count(), 0u) << sheet << ": " << name;
        }
    }
};

TEST_F(PlacesTest, EveryWorkRowHasAWholePlace) {
    int checked = 0;
    for (const Entity_Work::Param* row : AssetManager::Instance().asset_work.list) {
        const std::string path = WorkRegistry::PlacePath(row->index);
        SCOPED_TRACE(Format("work {0} ({1})", row->index, path));
        ASSERT_TRUE(Templates::Exists(path));
        Faults::Clear();
        GameObject* place = Templates::Instantiate(path);
        ASSERT_TRUE(place);
        EXPECT_EQ(Faults::Count(), 0u);
        for (const std::string& problem : Problems(*row, *place))
            ADD_FAILURE() << problem;
        GameObject::Destroy(place);
        ++checked;
    }
    EXPECT_GT(checked, 80);
}

TEST_F(PlacesTest, RowsThatBorrowAnotherTemplateReadIt) {
    EXPECT_EQ(WorkRegistry::PlacePath(44), "Places/place11");
    EXPECT_EQ(WorkRegistry::PlacePath(107), "Places/place107_Dravell");
    EXPECT_EQ(WorkRegistry::PlacePath(11), "Places/dravell_test");
    EXPECT_EQ(WorkRegistry::PlacePath(27), "Places/place27");
}

TEST_F(PlacesTest, EverySkinLampAndFestivalPlaceIsDrawn) {
    AssetManager& sheets = AssetManager::Instance();
    for (const auto* row : sheets.asset_WorkSkin.list)
        ExpectModel("work skin", row->resName);
    std::set<std::string> faces;
    for (const auto* row : sheets.asset_TimerSkin.list) {
        ExpectModel("timer skin", row->resName);
        // A cook's clock shows how far the dish has come by a frame of its face's 8 x 8 sheet, a
        // sheet in the skin's own colours.
        auto timer = Models::Get(row->resName);
        ASSERT_TRUE(timer) << row->resName;
        EXPECT_TRUE(Content::Exists(timer->sheet)) << row->resName << " shows no frames: " << timer->sheet;
        EXPECT_EQ(timer->frameShare, Vec2(0.125f)) << row->resName;
        EXPECT_TRUE(faces.insert(timer->sheet).second) << row->resName << " shares its face";
    }
    for (const auto* row : sheets.asset_SignSkin.list)
        ExpectModel("sign skin", row->resName);
    for (const auto* row : sheets.asset_BalloonSkin.list)
        ExpectModel("balloon skin", row->resName);
    for (const auto* row : sheets.asset_lamp.list) {
        ExpectModel("lamp", row->resName);
        // A place's lamp holder takes a copy of the lamp's template; its first child is its light.
        const std::string path = Format("Lamp/lamp{0}", row->index);
        ASSERT_TRUE(Templates::Exists(path)) << path;
        Faults::Clear();
        GameObject* lamp = Templates::Instantiate(path);
        ASSERT_TRUE(lamp) << path;
        EXPECT_EQ(Faults::Count(), 0u) << path;
        EXPECT_GT(lamp->childCount(), 0) << path;
        GameObject::Destroy(lamp);
    }
    for (const auto* row : sheets.asset_eventPlace.list) {
        const std::string path = Format("Places/eventPlace{0}", row->index);
        ASSERT_TRUE(Templates::Exists(path)) << path;
        Faults::Clear();
        GameObject* decor = Templates::Instantiate(path);
        EXPECT_TRUE(decor) << path;
        EXPECT_EQ(Faults::Count(), 0u) << path;
        if (decor) GameObject::Destroy(decor);
    }
}

TEST_F(PlacesTest, EveryForestAndCarriedProductIsDrawn) {
    const ResourceManager& resources = ResourceManager::Instance();
    // One clump per theme; the spooky and autumn forests read four other pictures between them;
    // the products carried from works are numbered up to fifteen.
    EXPECT_EQ(resources.spr_farTree.size(), AssetManager::Instance().asset_theme.list.size());
    EXPECT_EQ(resources.spr_farObj.size(), 4u);
    EXPECT_EQ(resources.tex_Material.size(), 16u);
    for (const std::string& name : resources.spr_farTree)
        ExpectModel("forest", name);
    for (const std::string& name : resources.spr_farObj)
        ExpectModel("forest", name);
    for (const std::string& name : resources.tex_Material)
        ExpectModel("product", name);
}

} // namespace
