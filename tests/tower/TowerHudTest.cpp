// The tower's HUD: its counters follow every price paid in the tower at once, the screens' sample cat
// goes out of sight whichever way the menu goes, and the way out to the forest leaves no rest work of
// the stage that was left queued.
#include "TowerFixture.h"
#include "cats/SampleBodies.h"
#include "economy/Currencies.h"
#include "economy/Work.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "foundation/Constants.h"
#include "foundation/Localization.h"
#include "foundation/defMoneyType.h"
#include "tower/UI_Tower.h"
#include "ui/framework/CommonPopupManager.h"

namespace mb {
namespace {

class TowerHudTest : public TowerFixture {
protected:
    UI_Tower& Hud() {
        UI_Tower* hud = UI_Tower::Instance();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    // A counter that was never wired up gives words no amount can equal, so the comparison fails
    // with a readable message instead of reaching through an empty reference.
    static std::string Shown(const Ref<Label>& label) { return label ? label->Text() : "(no counter)"; }
};

TEST_F(TowerHudTest, TheCountersShowEveryPricePaidInTheTowerAtOnce) {
    OpenTower();
    Currencies& money = Currencies::Instance();
    // The money comes after OpenTower, because that resets all data and would wipe it out.
    money.AddCoin(7000, true);
    money.AddGem(300, true);
    money.AddPlayPoint(80, true);
    UI_Tower& hud = Hud();
    struct Case {
        const char* what;
        int type, price;
        // Pointers to members let one loop check each currency with its own counter and its own
        // getter.
        Ref<Label> UI_MainRoot::* counter;
        int (Currencies::*held)() const;
    };
    const Case cases[] = {
        {"a shelf", defMoneyType::COIN, 60, &UI_MainRoot::num_coin, &Currencies::GetCoin},
        {"a larger room", defMoneyType::COIN, 100, &UI_MainRoot::num_coin, &Currencies::GetCoin},
        {"a floor", defMoneyType::GEM, 50, &UI_MainRoot::num_gem, &Currencies::GetGem},
        {"a play", defMoneyType::PLAY_POINT, 30, &UI_MainRoot::num_point, &Currencies::GetPlayPoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read afresh for every row, as both coin rows spend from one purse: if it held 7000, the
        // shelf would leave 6940 and the room would start from there.
        const int before = (money.*c.held)();
        // ConsumeMoney takes the price as a negative change, so 60 goes in as -60. No frame runs
        // before the label is read: the counter has to follow within this call.
        ASSERT_TRUE(money.ConsumeMoney(c.type, -c.price, true));
        ASSERT_EQ((money.*c.held)(), before - c.price);
        EXPECT_EQ(Shown(hud.*c.counter), Localization::Change_ThousandSeparator(before - c.price));
    }
}

TEST_F(TowerHudTest, TheScreensSampleCatGoesOutOfSightWhicheverWayTheMenuGoes) {
    OpenTower();
    UI_Tower& hud = Hud();
    ASSERT_TRUE(SampleBodies::Exists());
    SampleBodies& bodies = SampleBodies::Instance();
    for (bool off : {true, false}) {
        SCOPED_TRACE(off ? "the menu hides" : "the menu comes back");
        GameObject* cat = bodies.SetSampleCatTransform(Vec3(0), Quat(1, 0, 0, 0), true, 0, true);
        ASSERT_NE(cat, nullptr);
        // Out of sight means at or above the height of SAMPLEBODY_UNVISIBLE. Without this check
        // that the cat starts below it, the one after MainUIOff could pass with nothing moved.
        ASSERT_LT(cat->position().y, DEFINE::SAMPLEBODY_UNVISIBLE.y);
        hud.MainUIOff(off, false);
        EXPECT_GE(cat->position().y, DEFINE::SAMPLEBODY_UNVISIBLE.y);
    }
}

TEST_F(TowerHudTest, TheWayOutLeavesNoRestWorkOfTheOldStageQueued) {
    OpenTower();
    DataManager& dm = DataManager::Instance();
    // An empty Work will do, since only the length of the queue is looked at.
    dm.restWorks.push_back(std::make_shared<Work>());
    // This only puts up the question; the leaving hangs on the YES below. No frame runs after that
    // click, so the click itself must empty the queue.
    Hud().OnExit_Tower();
    CommonPopupManager& popups = CommonPopupManager::Instance();
    ASSERT_TRUE(popups.IsOpenPopup());
    popups.Click_YES();
    EXPECT_TRUE(dm.restWorks.empty());
}

} // namespace
} // namespace mb
