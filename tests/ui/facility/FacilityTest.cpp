#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"
#include "state/DataManager.h"
#include "state/records/UnitData.h"
#include "ui/facility/UI_Facility.h"
#include "ui/framework/UI_Control.h"
#include "ui/framework/UI_Tabs.h"

#include "../framework/ScreenTestData.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace mb;

namespace {

std::shared_ptr<Work> WorkOfRow(int index, int id) {
    auto work = std::make_shared<Work>();
    work->_asset = AssetManager::Instance().asset_work.list.Find(index);
    work->_data = std::make_shared<WorkData>();
    work->_data->_assetIndex = index;
    work->_data->_id = id;
    return work;
}

} // namespace

class Facility : public mb::test::GameScreensTest {};

// The kitten house offers no level tab; switching to it from a kitchen must not leave the
// kitchen's level view up, whose button would take gold for levels that yield nothing.
TEST_F(Facility, AWorkWithoutALevelTabShowsNoLevelView) {
    constexpr int CarrotBoard = 1, KittenHouse = 402;
    UI_Control::Instance().UIOn_Facility(WorkOfRow(CarrotBoard, 1), -1);
    GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::Facility);
    ASSERT_NE(screen, nullptr);
    auto* facility = screen->GetComponent<UI_Facility>();
    GameObject* level = facility->_levelPanel.TryGet();
    EXPECT_TRUE(level->activeSelf());
    facility->SetWorkData(WorkOfRow(KittenHouse, 2));
    facility->ShowUI(false);
    EXPECT_FALSE(level->activeSelf());
    EXPECT_FALSE(facility->_mainTabs->gameObject().TryGetChild(0)->activeSelf());
}

// Laid out for fewer or more tabs, each shown tab takes its share of the bar: its face and its
// touch area narrow with it, while the touch area keeps the height the tab was made with.
TEST_F(Facility, TabsShareTheBarAndKeepTheirTouchHeight) {
    constexpr int CarrotBoard = 1;
    UI_Control::Instance().UIOn_Facility(WorkOfRow(CarrotBoard, 1), -1);
    GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::Facility);
    ASSERT_NE(screen, nullptr);
    // The height of a tab's touch area as the tab template makes it.
    constexpr float TouchHeight = 92;
    GameObject& bar = screen->GetComponent<UI_Facility>()->_mainTabs->gameObject();
    ASSERT_EQ(bar.childCount(), 3);
    for (const auto& [count, width, first] : {std::tuple{3, 245.0f, -245.0f}, {2, 368.0f, -184.0f}}) {
        for (int i = 0; i < 3; ++i)
            bar.GetChild(i)->SetActive(i < count);
        UI_Facility::SetSizeTabs(bar, count);
        for (int i = 0; i < count; ++i) {
            GameObject& tab = *bar.GetChild(i);
            EXPECT_FLOAT_EQ(tab.localPosition().x, first + width * float(i)) << count << " tabs, tab " << i;
            EXPECT_FLOAT_EQ(tab.GetComponent<Button>()->hitSize.x, width - 30) << count << " tabs, tab " << i;
            EXPECT_FLOAT_EQ(tab.GetComponent<Button>()->hitSize.y, TouchHeight) << count << " tabs";
            EXPECT_FLOAT_EQ(tab.Find("bg")->GetComponent<Sprite>()->width, width);
        }
    }
}

// A kitchen's level view names the dish kind it raises with the very word of that kind's recipe
// tab, so that the player finds the tab the line speaks of.
TEST_F(Facility, TheEffectLineNamesTheDishKindAsItsRecipeTabDoes) {
    struct Kitchen {
        int work, kind;
    };
    constexpr Kitchen kitchens[] = {{0, 0}, {7, 1}, {17, 2}};
    for (const Kitchen& kitchen : kitchens) {
        std::shared_ptr<Work> work = WorkOfRow(kitchen.work, kitchen.work + 1);
        work->_data->_targetWorkIndex = kitchen.work;
        UI_Control::Instance().UIOn_Facility(work, -1);
        GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::Facility);
        ASSERT_NE(screen, nullptr);
        const std::string line = screen->GetComponent<UI_Facility>()->_workEffectText->text;
        const std::string tab = Localization::Get("tab_food" + std::to_string(kitchen.kind));
        EXPECT_NE(line.find("]" + tab + "["), std::string::npos) << line << " / tab " << tab;
        UI_Control::Instance().CloseUI(eGUISetID::Facility);
    }
}

// The special order shows a dish only once the board has drawn one; before, its note says where
// orders come from, and no empty plate or "<>" stands in for the dish.
TEST_F(Facility, TheSpecialOrderShowsItsNoteUntilAnOrderIsDrawn) {
    std::vector<int>& order = DataManager::Instance().mGameData.specialOrder;
    for (const std::vector<int>& none : {std::vector<int>{}, std::vector<int>{0, 0, 0}}) {
        order = none;
        UI_Control::Instance().UIOn_SpecialOrder();
        GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::SpecialOrder);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->Find("window/msg_noOrder")->activeSelf()) << none.size();
        EXPECT_FALSE(screen->Find("window/order")->activeSelf()) << none.size();
        UI_Control::Instance().CloseUI(eGUISetID::SpecialOrder);
    }
    constexpr int Soup = 2, Wanted = 4, Sold = 1;
    order = {Soup, Wanted, Sold};
    UI_Control::Instance().UIOn_SpecialOrder();
    GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::SpecialOrder);
    EXPECT_FALSE(screen->Find("window/msg_noOrder")->activeSelf());
    EXPECT_TRUE(screen->Find("window/order")->activeSelf());
    EXPECT_EQ(screen->Find("window/order/txt_count")->GetComponent<Label>()->text, "1 / 4");
    const std::string asks = screen->Find("window/order/txt_msg")->GetComponent<Label>()->text;
    EXPECT_NE(asks.find(Localization::Get("name_soup_carrot")), std::string::npos) << asks;
}

// The cat's card names the cat as its player named it (markup and all) over its hearts.
TEST_F(Facility, TheCatCardNamesTheCatOverItsHearts) {
    constexpr int SoupPot = 0, Hearts = 3;
    constexpr float HeartWidth = 50;
    std::shared_ptr<Work> work = WorkOfRow(SoupPot, 1);
    work->_unit = std::make_shared<Unit>();
    work->_unit->_data = std::make_shared<UnitData>();
    work->_unit->_data->_name = "[b]Marmalade";
    work->_unit->_heartLevel = Hearts;
    UI_Control::Instance().UIOn_Facility(work, -1);
    GameObject* screen = UI_Control::Instance().GetScriptObj(eGUISetID::Facility);
    ASSERT_NE(screen, nullptr);
    auto* facility = screen->GetComponent<UI_Facility>();
    ASSERT_TRUE(facility->_set_catInfo->activeSelf());
    EXPECT_EQ(facility->_workCatName->Text(), "[b]Marmalade");
    EXPECT_FALSE(facility->_workCatName->markup);
    GameObject* bar = facility->_workCatHearts->TryGetChild(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetComponent<Sprite>()->width, Hearts * HeartWidth);
}
