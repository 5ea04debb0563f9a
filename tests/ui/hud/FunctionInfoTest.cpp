/*
 * Opens the information popup of a work on the stage and checks two things it offers: pulling down
 * a spare copy, and browsing, buying and wearing balloon skins. Each test opens the HUD before the
 * popup, calls the popup's methods directly in place of button presses, and reads the result from
 * which parts are switched on. Pulling down and buying first raise a question in
 * CommonPopupManager, and take effect once Click_YES answers it.
 */
#include "HudFixture.h"

#include <algorithm>

#include "economy/WorkTypes.h"
#include "engine/widgets/Label.h"
#include "foundation/AssetManager.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_FunctionInfo.h"

using namespace mb;
using namespace mb::test;

namespace {

constexpr int FurnitureShop = 111;
// Rows of the skin table, picked by how each is got: one sold for gems, and two out of season, of
// which a test owns only EventSkin. A change to those rows can break the tests.
constexpr int GemSkin = 2, EventSkin = 3, NeverInSeason = 5;
// Must cover the price of GemSkin, which is read from the table.
constexpr int Gems = 1000;

class FunctionInfoTest : public HudTest {
protected:
    // EXPECT rather than ASSERT, since gtest's fatal checks need a function that returns void.
    UI_FunctionInfo& Open(const std::shared_ptr<Work>& work) {
        UI_Control::Instance().UIOn_FuctionInfo(work, -1);
        GameObject* screen = UI_Control::Instance().GetUIObj(eGUISetID::FuctionInfo);
        EXPECT_NE(screen, nullptr);
        return *screen->GetComponent<UI_FunctionInfo>();
    }
    // The path starts at the popup's own object and must name a part that exists, as the result is
    // a reference.
    static GameObject& Part(UI_FunctionInfo& popup, const char* path) {
        return *popup.gameObject().Find(path);
    }
    // Looks at the part's own switch only: a part that is on under a hidden parent still counts as
    // shown.
    static bool Shown(UI_FunctionInfo& popup, const char* path) { return Part(popup, path).activeSelf(); }
    static std::vector<int> Order(const UI_FunctionInfo& popup) {
        std::vector<int> order;
        for (const auto* row : popup.BalloonSkins())
            order.push_back(row->index);
        return order;
    }
};

// Pulling down a second copy forgets it in the work menu, which would otherwise come back for it
// when the popup closes.
TEST_F(FunctionInfoTest, PullingDownACopyLeavesNoWorkMenuToReopenForIt) {
    UI_Stage& hud = OpenHud();
    std::shared_ptr<Work> first = stage.Add(FurnitureShop);
    std::shared_ptr<Work> second = stage.Add(FurnitureShop);
    // Sets the HUD by hand to the state of a work menu left open on the second copy.
    hud.targetWork = second;
    hud.workMenuOn = true;
    UI_FunctionInfo& popup = Open(second);
    EXPECT_TRUE(Shown(popup, "main/set_delete"));
    popup.DeleteBuild();
    ASSERT_TRUE(CommonPopupManager::Instance().IsOpenPopup());
    CommonPopupManager::Instance().Click_YES();
    EXPECT_EQ(hud.targetWork, nullptr);
    EXPECT_FALSE(hud.workMenuOn);
    EXPECT_TRUE(UI_Control::Instance().IsOpenUI(eGUISetID::FuctionInfo)); // the popup stays
}

TEST_F(FunctionInfoTest, APlaceOwnedOnceOffersNoPullingDown) {
    OpenHud();
    UI_FunctionInfo& popup = Open(stage.Add(FurnitureShop));
    EXPECT_FALSE(Shown(popup, "main/set_delete"));
    // Called although its button is hidden: the method must refuse by itself and ask nothing.
    popup.DeleteBuild();
    EXPECT_FALSE(CommonPopupManager::Instance().IsOpenPopup());
}

TEST_F(FunctionInfoTest, TheBalloonOffersItsSkinsByPriorityAndBrowsesRound) {
    // Owned before the popup opens, so that the skin is there when the offer is drawn up.
    DataManager::Instance().mGameData.ownBalloonSkins.push_back(EventSkin);
    OpenHud();
    UI_FunctionInfo& popup = Open(stage.Add(WorkIndex::Balloon));
    EXPECT_TRUE(Shown(popup, "balloon"));
    const std::vector<int> order = Order(popup);
    ASSERT_GE(order.size(), 3u);
    // Higher priority comes first and equal priorities go by rising index, so a skin listed twice
    // in a row would fail too.
    for (size_t i = 1; i < order.size(); ++i) {
        const auto& a = *popup.BalloonSkins()[i - 1];
        const auto& b = *popup.BalloonSkins()[i];
        EXPECT_TRUE(a.DisplayPriority > b.DisplayPriority ||
                    (a.DisplayPriority == b.DisplayPriority && a.index < b.index));
    }
    auto has = [&order](int skin) { return std::find(order.begin(), order.end(), skin) != order.end(); };
    EXPECT_TRUE(has(0));
    EXPECT_TRUE(has(EventSkin));      // owned: it stays though its season is over
    EXPECT_FALSE(has(NeverInSeason)); // another season's, not owned
    // Right from the last comes back to the first, left from the first goes to the last.
    while (popup.ShownBalloon() != order.back())
        popup.NextBalloon();
    // The loop above ends on the last skin, so this step must wrap to the first.
    popup.NextBalloon();
    EXPECT_EQ(popup.ShownBalloon(), order.front());
    popup.PrevBalloon();
    EXPECT_EQ(popup.ShownBalloon(), order.back());
}

TEST_F(FunctionInfoTest, AGemSkinIsBoughtAndThenWornOnlyWhenChosen) {
    Currencies::Instance().AddGem(Gems, true);
    OpenHud();
    UI_FunctionInfo& popup = Open(stage.Add(WorkIndex::Balloon));
    while (popup.ShownBalloon() != GemSkin)
        popup.NextBalloon();
    EXPECT_FALSE(Shown(popup, "balloon/bt_select"));
    EXPECT_TRUE(Shown(popup, "balloon/set_buy"));
    const int price = AssetManager::Instance().asset_BalloonSkin.list.Find(GemSkin)->howAquire_Value;
    EXPECT_NE(Part(popup, "balloon/set_buy/bt_buy")
                  .GetComponentInChildren<Label>(true)
                  ->text.find(std::to_string(price)),
              std::string::npos);
    // Read just before buying, so gems held from the start do not upset the sum.
    const int gems = Currencies::Instance().GetGem();
    popup.Buy();
    CommonPopupManager::Instance().Click_YES();
    EXPECT_EQ(Currencies::Instance().GetGem(), gems - price);
    // Bought is not yet worn: the select button replaces the buy part, and the worn mark waits for
    // SelectBalloon.
    EXPECT_TRUE(Shown(popup, "balloon/bt_select"));
    EXPECT_FALSE(Shown(popup, "balloon/worn"));
    EXPECT_NE(popup.SelectedBalloon(), GemSkin);
    popup.SelectBalloon();
    EXPECT_EQ(popup.SelectedBalloon(), GemSkin);
    EXPECT_TRUE(Shown(popup, "balloon/worn"));
    EXPECT_FALSE(Shown(popup, "balloon/bt_select"));
}

} // namespace
