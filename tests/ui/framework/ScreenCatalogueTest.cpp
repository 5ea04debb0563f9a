#include "ui/framework/ScreenCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_DeleteAccount.h"
#include "ui/framework/UI_MiniPopup.h"
#include "ui/framework/UI_Quit.h"

#include "ScreenTestData.h"

#include <gtest/gtest.h>
#include <set>

using namespace mb;

namespace {

class CatalogueTest : public mb::test::GameScreensTest {};

} // namespace

TEST_F(CatalogueTest, EveryScreenHasOneRow) {
    std::set<int> ids;
    for (const ScreenRow& row : ScreenCatalogue::All())
        EXPECT_TRUE(ids.insert(int(row.id)).second) << int(row.id);
    EXPECT_EQ(ids.size(), 115u);
    // Move mode, the guide and the tester panel are loaded by the HUD itself.
    for (eGUISetID id : {eGUISetID::None, eGUISetID::MoveMode, eGUISetID::Guide, eGUISetID::Cheat})
        EXPECT_EQ(ScreenCatalogue::Find(id), nullptr) << int(id);
    struct Case {
        eGUISetID id;
        eGUILayer layer;
        eTwinUI_Type kind;
        const char* path;
        bool blur;
    };
    const Case cases[] = {
        {eGUISetID::Build, eGUILayer::Main1, eTwinUI_Type::Scale, "UI/Facility/set_build", true},
        {eGUISetID::Tracking, eGUILayer::Main1, eTwinUI_Type::Active, "UI/set_tracking", false},
        {eGUISetID::MiniPopUP, eGUILayer::Sub1, eTwinUI_Type::Scale, "UI/set_miniPopup", true},
        {eGUISetID::FishPopUP, eGUILayer::Sub1, eTwinUI_Type::Active, "UI/FunctionWork/set_fishPopup", true},
        {eGUISetID::EventGuide_MissionShop, eGUILayer::Main1, eTwinUI_Type::Active,
         "UI/Guide/set_guideSeasonEvent_blossom", true},
        {eGUISetID::SeasonEvent_Bingo, eGUILayer::Main1, eTwinUI_Type::Active, nullptr, true},
    };
    for (const Case& c : cases) {
        const ScreenRow* row = ScreenCatalogue::Find(c.id);
        ASSERT_NE(row, nullptr) << int(c.id);
        EXPECT_EQ(row->layer, c.layer) << int(c.id);
        EXPECT_EQ(row->kind, c.kind) << int(c.id);
        EXPECT_EQ(row->path ? std::string(row->path) : "", c.path ? std::string(c.path) : "") << int(c.id);
        EXPECT_EQ(row->blur, c.blur) << int(c.id);
    }
}

TEST_F(CatalogueTest, EveryTemplateTheGameShipsLoads) {
    // Screens not built yet have no template; every one that exists loads without a fault.
    int loaded = 0;
    for (const ScreenRow& row : ScreenCatalogue::All()) {
        if (!row.path || !Templates::Exists(row.path)) continue;
        GameObject* screen = Templates::Instantiate(row.path, &UI_Control::UIRoot());
        EXPECT_NE(screen, nullptr) << row.path;
        ++loaded;
    }
    EXPECT_GE(loaded, 4);
}

TEST_F(CatalogueTest, OpenersOpenTheirRowAndShareOneEntry) {
    auto& ui = UI_Control::Instance();
    ui.UIOn_Quit();
    ASSERT_TRUE(ui.IsOpenUI(eGUISetID::Quit));
    EXPECT_EQ(ui.Find(eGUISetID::Quit)->layer, eGUILayer::Main1);
    EXPECT_NE(ui.GetScriptObj(eGUISetID::Quit)->GetComponent<UI_Quit>(), nullptr);
    // A second screen of the same layer covers the first; closing it brings the first back.
    ui.UIOn_DeleteAccount();
    EXPECT_FALSE(ui.IsOpenUI(eGUISetID::Quit));
    EXPECT_TRUE(ui.IsClosedByOther(eGUISetID::Quit));
    ui.CloseLastUI();
    EXPECT_TRUE(ui.IsOpenUI(eGUISetID::Quit));
    // A popup-layer screen leaves the screen under it open, and its set-up runs after it starts.
    ui.UIOn_MiniPopUP("icons", "icon_gem", "Gems", "", "x 3", 3, true);
    EXPECT_TRUE(ui.IsOpenUI(eGUISetID::Quit));
    auto* mini = ui.GetScriptObj(eGUISetID::MiniPopUP)->GetComponent<UI_MiniPopup>();
    EXPECT_TRUE(mini->tag_limited->activeSelf());
    // The last screens to be built open through their own openers, on their catalogue's layer.
    ui.UIOn_ShopAds();
    ASSERT_TRUE(ui.IsOpenUI(eGUISetID::ShopAds));
    EXPECT_EQ(ui.Find(eGUISetID::ShopAds)->layer, eGUILayer::Main1);
}

TEST(MiniPopupLayout, ByRewardKind) {
    Engine::Reset();
    struct Case {
        int rewardType;
        std::string info;
        std::string shown;
        bool shortcut;
        float width, height;
    };
    // No stage: no work place stands and no cat lives, so no shortcut leads anywhere.
    const Case cases[] = {
        {6, "x", Localization::Get("info_item_furniture"), false, 640, 400},
        {15, "x", Localization::Get("info_item_eventPlace2"), true, 640, 520},
        {32, "about balloons", "about balloons", false, 640, 400},
        {14, "a lamp", "a lamp", false, 640, 400},
        {22, "a theme", Localization::Get("info_item_theme2"), false, 640, 400},
        {3, "gems", "gems", false, 640, 400},
        {3, "", "", false, 500, 300},
    };
    for (const Case& c : cases) {
        UI_MiniPopup::Layout layout = UI_MiniPopup::Choose(c.rewardType, c.info);
        EXPECT_EQ(layout.info, c.shown) << c.rewardType;
        EXPECT_EQ(layout.shortcut, c.shortcut) << c.rewardType;
        EXPECT_FALSE(layout.shortcutActive) << c.rewardType;
        EXPECT_EQ(layout.width, c.width) << c.rewardType;
        EXPECT_EQ(layout.height, c.height) << c.rewardType;
    }
    Engine::Reset();
}

TEST(DeleteAccountAnswer, OnlyAWholeNumberReads) {
    EXPECT_EQ(UI_DeleteAccount::ReadAnswer("7"), 7);
    EXPECT_EQ(UI_DeleteAccount::ReadAnswer("07"), 7);
    EXPECT_EQ(UI_DeleteAccount::ReadAnswer("7a"), std::nullopt);
    EXPECT_EQ(UI_DeleteAccount::ReadAnswer(""), std::nullopt);
    // Outside the stage the town's cats are its saved cat records.
    auto& cats = DataManager::Instance().mGameData.ltUnitData;
    cats.clear();
    for (int i = 0; i < 7; ++i)
        cats.push_back(std::make_shared<UnitData>());
    EXPECT_EQ(UI_DeleteAccount::CatCount(), 7);
    cats.clear();
}
