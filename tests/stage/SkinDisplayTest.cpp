// A place dressed in a skin: colours, shapes, effect colours, object groups and hung parts, on the
// stage and on a screen copy, and the soup pot's skins as its template describes them.
#include "stage/skins/SkinDisplay.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "foundation/AssetManager.h"
#include "stage/WorkRegistry.h"
#include "stage/WorkWorker.h"
#include "state/DataManager.h"
#include "support/FreshTownTest.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

const Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1}, Green{0, 1, 0, 1};

class SkinDisplayTest : public FreshTownTest {
protected:
    // A place with a part to tint, a part to reshape, an effect, three object groups and a part to
    // hang on one of two hooks; its description lists two skins for each.
    void SetUp() override {
        FreshTownTest::SetUp();
        place = GameObject::Create("place");
        tinted = Models::Instantiate("skin_pot_rim", {}, place)->GetComponent<MeshRenderer>();
        shared = Material::Create("potRim", SkinDisplay::Outline_Light_Color);
        tinted->SetSharedMaterial(shared);
        skins.MaterialColors.push_back({shared, {Red, Blue}});
        shape = GameObject::Create("deco", place);
        shape->AddComponent<ModelRenderer>();
        skinMaterial = Material::Create("gold");
        skins.MeshChanges.push_back({SkinObjects::Mode__Mesh_Change::MeshFilter,
                                     SkinObjects::Mode__Mesh_Change_Material::SingleMaterial,
                                     shape,
                                     nullptr,
                                     {"deco_kitty c=honey", ""},
                                     {nullptr, skinMaterial},
                                     {}});
        effect = GameObject::Create("steam", place)->AddComponent<ParticleSystem>();
        skins.StartColors.push_back({effect, {Red, Green}});
        skins.ColorGradients.push_back({effect, {Gradient({{Red, 0}, {Blue, 1}}, {{1, 0}, {0, 1}})}});
        for (int g = 0; g < 3; ++g)
            skins.Actives.push_back({{Ref<GameObject>(GameObject::Create("group", place))}});
        hooks = {GameObject::Create("hook0", place), GameObject::Create("hook1", place)};
        hooks[1]->SetLocalPosition(Vec3(1, 2, 3));
        hung = GameObject::Create("flag", place);
        hung->SetLocalPosition(Vec3(5));
        skins.ChangeParents.push_back({hung, {hooks[0], hooks[1]}});
    }

    // Draws the press's skin part as each entry in turn.
    static void WearEachEntry(GameObject& press, GameObject& holder);

    std::vector<bool> GroupsShown() const {
        std::vector<bool> shown;
        for (const SkinObjects::Active_Change& group : skins.Actives)
            shown.push_back(group.Trans[0]->activeSelf());
        return shown;
    }

    GameObject* place = nullptr;
    MeshRenderer* tinted = nullptr;
    std::shared_ptr<Material> shared, skinMaterial;
    GameObject* shape = nullptr;
    ParticleSystem* effect = nullptr;
    std::vector<GameObject*> hooks;
    GameObject* hung = nullptr;
    SkinObjects skins;
};

TEST_F(SkinDisplayTest, EachSkinSetsItsColoursShapesEffectsAndHook) {
    SkinDisplay::DisplayEquipedSkin(skins, 0, *place, nullptr, true);
    EXPECT_EQ(shared->GetColor(SkinDisplay::MainColor), Red);
    EXPECT_EQ(shape->GetComponent<ModelRenderer>()->model, "deco_kitty");
    EXPECT_TRUE(shape->activeSelf());
    EXPECT_EQ(effect->startColor, Red);
    ASSERT_TRUE(effect->colorOverLife);
    EXPECT_EQ(hung->parent(), hooks[0]);

    SkinDisplay::DisplayEquipedSkin(skins, 1, *place, nullptr, true);
    EXPECT_EQ(shared->GetColor(SkinDisplay::MainColor), Blue);
    // No shape for this skin: the part hides, and still takes the skin's material.
    EXPECT_FALSE(shape->activeSelf());
    EXPECT_EQ(shape->GetComponent<MeshRenderer>()->sharedMaterial(), skinMaterial);
    EXPECT_EQ(effect->startColor, Green);
    EXPECT_EQ(hung->parent(), hooks[1]);
    EXPECT_EQ(hung->localPosition(), Vec3(0));
    EXPECT_EQ(hung->position(), Vec3(1, 2, 3));

    // Past every list: nothing but the object groups changes.
    SkinDisplay::DisplayEquipedSkin(skins, 2, *place, nullptr, true);
    EXPECT_EQ(shared->GetColor(SkinDisplay::MainColor), Blue);
    EXPECT_EQ(effect->startColor, Green);
    EXPECT_EQ(hung->parent(), hooks[1]);
    EXPECT_EQ(GroupsShown(), (std::vector<bool>{false, false, true}));
}

TEST_F(SkinDisplayTest, MinusOneChangesNothing) {
    SkinDisplay::DisplayEquipedSkin(skins, -1, *place, nullptr, true);
    EXPECT_FALSE(shared->HasProperty(SkinDisplay::MainColor));
    EXPECT_TRUE(shape->GetComponent<ModelRenderer>()->model.empty());
    EXPECT_EQ(effect->startColor, Color::White());
    EXPECT_EQ(hung->parent(), place);
    EXPECT_EQ(GroupsShown(), (std::vector<bool>{true, true, true}));
}

TEST_F(SkinDisplayTest, GroupsShowTheirOwnSkinOrEverySkinBeforeIt) {
    struct Case {
        int skin;
        bool matchIndex;
        std::vector<bool> shown;
    };
    for (const Case& c : {Case{0, false, {false, false, false}}, Case{2, false, {true, true, false}},
                          Case{1, true, {false, true, false}}, Case{5, true, {false, false, false}}}) {
        SkinDisplay::DisplayEquipedSkin(skins, c.skin, *place, nullptr, c.matchIndex);
        EXPECT_EQ(GroupsShown(), c.shown) << "skin " << c.skin << (c.matchIndex ? " alone" : " and before");
    }
}

TEST_F(SkinDisplayTest, AScreenCopyTakesTheColourOnItsOwnPartsAlone) {
    // The copy's part wears the place's material, as a copy made of the place does, and is hidden.
    GameObject* copy = GameObject::Create("copy");
    MeshRenderer* copied = Models::Instantiate("skin_pot_rim", {}, copy)->GetComponent<MeshRenderer>();
    copied->SetSharedMaterial(shared);
    copied->gameObject().SetActive(false);
    SkinDisplay::DisplayEquipedSkin(skins, 1, *place, copy, true);
    EXPECT_EQ(copied->material().GetColor(SkinDisplay::MainColor), Blue);
    EXPECT_FALSE(shared->HasProperty(SkinDisplay::MainColor));
    EXPECT_EQ(tinted->sharedMaterial(), shared);

    // A part drawn with another shader is left as it is on a copy.
    shared->SetShader("Look/Toon");
    GameObject* plain = GameObject::Create("plain");
    MeshRenderer* other = Models::Instantiate("skin_pot_rim", {}, plain)->GetComponent<MeshRenderer>();
    other->SetSharedMaterial(shared);
    SkinDisplay::DisplayEquipedSkin(skins, 0, *place, plain, true);
    EXPECT_FALSE(other->material().HasProperty(SkinDisplay::MainColor));
}

// A skin that draws a part as the model its template gave keeps what the template passed that model
// (the juice press's skins press grapes), its own variables laid over; another model starts afresh.
// So too on a place built hidden, whose parts have not woken when their first skin comes.
TEST_F(SkinDisplayTest, ASkinOfTheTemplatesOwnModelKeepsTheTemplatesVariables) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "built hidden" : "built shown");
        GameObject* parent = GameObject::Create("stage");
        parent->SetActive(!hidden);
        GameObject* press = Templates::Instantiate(WorkRegistry::PlacePath(7), parent);
        GameObject* holder = press->FindDeep("skinPress");
        ASSERT_TRUE(holder);
        WearEachEntry(*press, *holder);
    }
}

// The sign's level set on a press in a skin keeps what the template gave its model, and the level
// stays when the skin is worn again.
TEST_F(SkinDisplayTest, ASignsLevelKeepsTheModelsOtherVariables) {
    DataManager::Instance().mGameData.ownWorkSkins = {0, 48};
    auto work = std::make_shared<Work>();
    work->_data = std::make_shared<WorkData>();
    work->_data->_assetIndex = 7;
    work->_data->_level = 5;
    work->_asset = AssetManager::Instance().asset_work.list.Find(7);
    GameObject* stage = Templates::Instantiate(WorkRegistry::PlacePath(7));
    work->_place = Ref<GameObject>(stage);
    work->Worker = std::make_shared<WorkWorker>();
    work->Worker->Reset(work);
    ASSERT_TRUE(work->Worker->EquipWorkSkin(48));
    GameObject* press = stage->FindDeep("skinPress");
    WorkRegistry::Instance().SetFlagRender(*work);
    const auto graped =
        Models::Get("press_frame_base", {{"lv", "5"}, {"veg", "grape_bunch"}}, Models::Qualities[1]);
    EXPECT_EQ(press->GetComponent<MeshRenderer>()->mesh(), graped->mesh);
    ASSERT_TRUE(work->Worker->EquipWorkSkin(0));
    ASSERT_TRUE(work->Worker->EquipWorkSkin(48));
    EXPECT_EQ(press->GetComponent<MeshRenderer>()->mesh(), graped->mesh);
}

void SkinDisplayTest::WearEachEntry(GameObject& press, GameObject& holder) {
    struct Case {
        const char* entry;
        const char* model;
        Models::Variables variables;
    };
    const Case cases[] = {
        {"press_frame_base", "press_frame_base", {{"veg", "grape_bunch"}}},
        {"press_frame_base c=honey", "press_frame_base", {{"c", "honey"}, {"veg", "grape_bunch"}}},
        {"press_frame_base veg=lemon", "press_frame_base", {{"veg", "lemon"}}},
        {"press_juice", "press_juice", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SkinObjects skin;
        skin.MeshChanges.push_back({SkinObjects::Mode__Mesh_Change::MeshFilter,
                                    SkinObjects::Mode__Mesh_Change_Material::None,
                                    &holder,
                                    nullptr,
                                    {c.entry},
                                    {},
                                    {}});
        SkinDisplay::DisplayEquipedSkin(skin, 0, press, nullptr, true);
        const auto built = Models::Get(c.model, c.variables, Models::Qualities[1]);
        ASSERT_TRUE(built);
        EXPECT_EQ(holder.GetComponent<MeshRenderer>()->mesh(), built->mesh);
    }
}

// The soup pot: its basic look, and the strawberry pot (kind 4, third in its list) as the skin pot
// tinted red with the strawberry on its rim, on the stage and on the facility's copy.
TEST_F(SkinDisplayTest, TheSoupPotWearsItsSkinsByColourAndShape) {
    DataManager::Instance().mGameData.ownWorkSkins = {0, 4};
    auto work = std::make_shared<Work>();
    work->_data = std::make_shared<WorkData>();
    work->_data->_assetIndex = 0;
    work->_data->_level = 1;
    work->_asset = AssetManager::Instance().asset_work.list.Find(0);
    GameObject* stage = Templates::Instantiate(WorkRegistry::PlacePath(0));
    work->_place = Ref<GameObject>(stage);
    work->Worker = std::make_shared<WorkWorker>();
    work->Worker->Reset(work);
    GameObject* pot = stage->FindDeep("skinPot");
    ASSERT_TRUE(pot);
    EXPECT_FALSE(pot->activeSelf());
    EXPECT_TRUE(stage->FindDeep("skin0")->activeSelf());

    ASSERT_TRUE(work->Worker->EquipWorkSkin(4));
    EXPECT_TRUE(pot->activeSelf());
    EXPECT_FALSE(stage->FindDeep("skin0")->activeSelf());
    const auto belly = pot->FindDeep("pot")->GetComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(belly->GetColor(SkinDisplay::MainColor), *Color::ParseHtml("#ee6f62"));
    EXPECT_EQ(pot->FindDeep("deco")->GetComponent<ModelRenderer>()->model, "deco_strawberry");
    EXPECT_EQ(stage->FindDeep("drips")->GetComponent<ParticleSystem>()->startColor,
              *Color::ParseHtml("#ff9a9a"));

    GameObject* copy = Templates::Instantiate(WorkRegistry::PlacePath(0));
    work->Worker->Display_UI_EquipedWorkSkin(*copy);
    MeshRenderer* copied = copy->FindDeep("skinPot")->FindDeep("pot")->GetComponent<MeshRenderer>();
    EXPECT_TRUE(copy->FindDeep("skinPot")->activeSelf());
    EXPECT_EQ(copied->material().GetColor(SkinDisplay::MainColor), *Color::ParseHtml("#ee6f62"));

    ASSERT_TRUE(work->Worker->EquipWorkSkin(0));
    EXPECT_FALSE(pot->activeSelf());
    EXPECT_TRUE(stage->FindDeep("skin0")->activeSelf());
}

} // namespace
} // namespace mb
