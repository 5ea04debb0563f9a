// Every prop the sheet names has what the tower builds it from, and each builds with no fault.
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/AssetManager.h"
#include "tower/TowerExtensions.h"
#include "tower/Tower_Control.h"
#include "tower/Tower_PropsInfo.h"

#include <gtest/gtest.h>

namespace mb {
namespace {

// Both ends reset the engine and empty the fault list, so the counts below belong to this test
// alone. Clearing in TearDown reports nothing; the test has to check Faults itself.
class TowerContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
    }
    void TearDown() override {
        Engine::Reset();
        Faults::Clear();
    }
};

std::string PropPath(const std::string& name) {
    return TowerExtensions::PropFolder + name;
}

TEST_F(TowerContentTest, EveryPropOfTheSheetBuildsWhole) {
    std::vector<const Entity_TowerProp::Param*> rows(AssetManager::Instance().asset_TowerProp.list.begin(),
                                                     AssetManager::Instance().asset_TowerProp.list.end());
    // These three kinds get their rows from CreateDefaultData and not from the sheet's list, so
    // they are added by hand to go through the same checks.
    for (PropDetailType builtIn : {PropDetailType::Floor, PropDetailType::Wallpaper, PropDetailType::Pattern})
        rows.push_back(TowerExtensions::CreateDefaultData(builtIn));
    for (const Entity_TowerProp::Param* row : rows) {
        SCOPED_TRACE("prop " + std::to_string(row->index) + " " + row->resName);
        std::vector<std::string> parts;
        // A background is only a picture: it has a texture to look up and no template to build.
        if (row->type == PropType::Background) {
            EXPECT_NE(TowerExtensions::PatternTexture(row), nullptr);
            continue;
        }
        // A wallpaper is built from three templates: a resName of "w" needs "w_1", "w_2" and
        // "w_3". Every other kind has one template, named by resName itself.
        if (row->type == PropType::Wallpaper)
            parts = {row->resName + "_1", row->resName + "_2", row->resName + "_3"};
        else
            parts = {row->resName};
        for (const std::string& part : parts) {
            ASSERT_TRUE(Templates::Exists(PropPath(part))) << part;
            GameObject* made = Templates::Instantiate(PropPath(part));
            ASSERT_NE(made, nullptr);
            if (row->type == PropType::Furniture_floor || row->type == PropType::Furniture_wall ||
                row->type == PropType::Furniture_carpet) {
                auto* info = made->GetComponent<Tower_PropsInfo>();
                ASSERT_NE(info, nullptr);
                EXPECT_EQ(info->AssetIndex, row->index);
                GameObject* collider = made->Find("collider");
                ASSERT_NE(collider, nullptr) << "a tap and a drag press the prop by it";
                EXPECT_NE(collider->GetComponent<BoxCollider>(), nullptr);
                EXPECT_EQ(collider->layer(), Tower_Control::ObjectLayer);
            }
            // Destroyed before the faults are counted, so a fault raised while taking the part
            // down is charged to this row as well.
            GameObject::DestroyImmediate(made);
        }
        // Entries()[0] is read only when there is a fault, as the list may be empty. Clearing
        // afterwards keeps one bad row from failing the rows after it.
        EXPECT_EQ(Faults::Count(), 0u) << (Faults::Count() ? Faults::Describe(Faults::Entries()[0]) : "");
        Faults::Clear();
    }
    for (const char* piece : {TowerExtensions::FloorEdge, "TowerTheme/grid_tile"})
        EXPECT_TRUE(Templates::Exists(piece)) << piece;
}

} // namespace
} // namespace mb
