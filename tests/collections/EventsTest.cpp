// The beginner's ladder, the month's pass and the instance events: steps opening day by day and
// across month boundaries, rewards claimed once only, passes bought again for each ladder and month,
// and the events the server and the calendar switch on.
#include "EventsFixture.h"
#include "foundation/defShopIndex.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"

using namespace mb;
using namespace mb::test;

namespace {

class EventsTest_ : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // Kept as a pointer so that Day can move the same clock the game reads. Until a test calls
        // Day, it stands in March 2027.
        clock = &InstallClock();
    }
    void Day(int year, int month, int day) { clock->Set(DateTime::FromParts(year, month, day, 10)); }
    // IsAlreadyPurchase answers with a pointer, null when the row has not been bought.
    static bool Owns(int shopRow) { return dm().IsAlreadyPurchase(shopRow) != nullptr; }
    VirtualClock* clock = nullptr;
};

using MainEventTest = EventsTest_;
using MonthlyEventTest = EventsTest_;
using InstanceEventTest = EventsTest_;

TEST_F(MainEventTest, TheLadderOpensAStepADayAndHandsOverWhenDone) {
    // This call is more than a question: when the conditions are met it also opens the ladder and
    // shows the screen. The second call finds the ladder open and answers true without showing it
    // again.
    EXPECT_TRUE(dm().IsEnableMainEvent()) << "two cats open the first ladder";
    EXPECT_TRUE(record.Has("beginner screen"));
    EXPECT_EQ(Count("beginner screen"), 1);
    EXPECT_TRUE(dm().IsEnableMainEvent());
    EXPECT_EQ(Count("beginner screen"), 1) << "it opens by itself only once";
    ExpectSlotMatchesMemory();

    EXPECT_TRUE(dm().GetMainEventReward_Normal(0));
    EXPECT_TRUE(record.Has("retention day 1"));
    EXPECT_FALSE(dm().GetMainEventReward_Normal(0)) << "claimed once only";
    EXPECT_FALSE(dm().GetMainEventReward_Normal(1)) << "not open yet";
    // The pass reward of a step has its own claimed list, so taking the free one of step 0 does
    // not use it up.
    EXPECT_TRUE(dm().GetMainEventReward_Pass(0));
    EXPECT_FALSE(dm().GetMainEventReward_Pass(0));
    ExpectSlotMatchesMemory();

    // Each daily refresh opens a step, past the last row too, while a free reward waits.
    for (int day = 1; day <= 3; ++day) {
        dm().CheckMainEventTime();
        EXPECT_EQ(game().mainEvent._unlockValue, day);
    }
    EXPECT_TRUE(record.Has("main event button"));
    // Steps 1 and 2 are the last free rewards waiting, step 0 having been claimed at the start.
    // Once they are taken, the next daily refresh moves on to the next ladder instead of opening
    // another step.
    EXPECT_TRUE(dm().GetMainEventReward_Normal(1));
    EXPECT_TRUE(dm().GetMainEventReward_Normal(2));
    // The pass is put straight into the purchases so that the handover has one to take away.
    game().ltPurchase.push_back(Bought(defShopIndex::Pass_Beginner));
    dm().SavePurchase();
    dm().CheckMainEventTime();
    EXPECT_EQ(game().mainEvent._index, 1) << "every step open and claimed: the next ladder";
    EXPECT_FALSE(game().mainEvent._isActive);
    EXPECT_EQ(game().mainEvent._unlockValue, 0);
    EXPECT_TRUE(game().mainEvent._rewardComplete_normal.empty());
    EXPECT_FALSE(Owns(defShopIndex::Pass_Beginner)) << "its pass is bought again";
    ExpectSlotMatchesMemory();

    dm().CheckMainEventTime();
    EXPECT_EQ(game().mainEvent._unlockValue, 0) << "a ladder not open does not move";
    EXPECT_FALSE(dm().IsEnableMainEvent()) << "the second ladder wants four cats";
    // SetUp gave three cats, so one more reaches the four that the second ladder wants.
    AddCats(1);
    EXPECT_TRUE(dm().IsEnableMainEvent());
    ExpectSlotMatchesMemory();
}

TEST_F(MainEventTest, LaddersPastTheFifthNeverOpen) {
    // The ladder index is set past the last one, and ten more cats make sure that a lack of cats
    // is not what keeps it shut.
    dm().ResetMainEvent(6);
    AddCats(10);
    EXPECT_FALSE(dm().IsEnableMainEvent());
    EXPECT_FALSE(record.Has("beginner screen"));
}

TEST_F(MonthlyEventTest, EachMonthStartsThePassAgain) {
    // Both passes are owned before the month begins, so their absence afterwards shows that
    // starting a month removes them.
    game().ltPurchase.push_back(Bought(defShopIndex::MonthlyPass));
    game().ltPurchase.push_back(Bought(defShopIndex::MonthlyPass2));
    dm().SavePurchase();
    EXPECT_TRUE(dm().IsAlreadyPurchase_MonthlyPass());
    LocalSave::SetBool(SaveKey::Guide_MonthlyPass, true);

    dm().CheckMonthlyEvent();
    // A reference to the live record, so the checks after each later CheckMonthlyEvent read the
    // new state without fetching it again.
    const EventData& month = game().montlyEvent;
    EXPECT_TRUE(month._isActive);
    EXPECT_EQ(month._index, 1);
    // The month's key is the month plus 100 times the two-digit year, here 2703. The year in it
    // keeps March of one year apart from March of the next.
    EXPECT_EQ(month._type, 3 + 100 * 27);
    EXPECT_FALSE(dm().IsAlreadyPurchase_MonthlyPass()) << "both passes are bought again";
    // The default passed here is true, so a false can only come from a value really stored; a key
    // that had merely been deleted would fail the check.
    EXPECT_FALSE(LocalSave::GetBool(SaveKey::Guide_MonthlyPass, true)) << "the guide shows again";
    EXPECT_TRUE(record.Has("monthly pass on"));
    ExpectSlotMatchesMemory();

    EXPECT_TRUE(dm().GetMonthlyEventReward_Normal(0));
    EXPECT_FALSE(dm().GetMonthlyEventReward_Normal(0)) << "claimed once only";
    // With false the call only tells whether the reward can be taken. With true it takes it and
    // records the claim, after which the same call is refused.
    EXPECT_TRUE(dm().GetMonthlyEventReward_Pass(0, false)) << "the question";
    EXPECT_TRUE(month._rewardComplete_pass.empty()) << "takes nothing";
    EXPECT_TRUE(dm().GetMonthlyEventReward_Pass(0, true));
    EXPECT_FALSE(dm().GetMonthlyEventReward_Pass(0, true));
    EXPECT_FALSE(dm().GetMonthlyEventReward_Pass(1, false)) << "not open";
    game().ltPurchase.push_back(Bought(defShopIndex::MonthlyPass));
    dm().SavePurchase();
    // The last day of March still has the key 2703, so the claims and the pass bought again during
    // the month stay.
    Day(2027, 3, 31);
    dm().CheckMonthlyEvent();
    EXPECT_EQ(month._rewardComplete_normal, (std::vector<int>{0})) << "the same month changes nothing";
    EXPECT_TRUE(dm().IsAlreadyPurchase_MonthlyPass());
    ExpectSlotMatchesMemory();

    // One day later the key changes, which raises the index to 2 and clears both claimed lists and
    // the pass.
    Day(2027, 4, 1);
    dm().CheckMonthlyEvent();
    EXPECT_EQ(month._index, 2);
    EXPECT_TRUE(month._rewardComplete_normal.empty());
    EXPECT_TRUE(month._rewardComplete_pass.empty());
    EXPECT_FALSE(dm().IsAlreadyPurchase_MonthlyPass());
    ExpectSlotMatchesMemory();

    // The earlier lines are dropped so that the record holds just what the change to May causes.
    record.lines.clear();
    Day(2027, 5, 2);
    dm().CheckMonthlyEvent();
    EXPECT_FALSE(month._isActive) << "a month without pass steps";
    EXPECT_TRUE(record.Has("monthly pass off"));
    ExpectSlotMatchesMemory();
}

TEST_F(MonthlyEventTest, ARunningMonthSwitchedOnIsStored) {
    dm().CheckMonthlyEvent();
    Day(2027, 5, 2);
    dm().CheckMonthlyEvent();
    ASSERT_FALSE(game().montlyEvent._isActive);
    // The calendar brings the same month back (a sheet update): the record runs again, and says so
    // after a restart.
    Day(2027, 3, 20);
    dm().CheckMonthlyEvent();
    EXPECT_TRUE(game().montlyEvent._isActive);
    // Switching the record on again changes stored state even though the month is not a new one,
    // so that path has to save too.
    ExpectSlotMatchesMemory();
}

TEST_F(MonthlyEventTest, NothingWithoutServerTimeOrWithFewCats) {
    UnbiasedTime::Instance().thisIsServerTime = false;
    dm().CheckMonthlyEvent();
    EXPECT_FALSE(game().montlyEvent._isActive);
    // The flag is put back before the cats are reduced, so each half of the test fails the event
    // for a single reason. Two cats are one fewer than SetUp provides.
    UnbiasedTime::Instance().thisIsServerTime = true;
    KeepCats(2);
    dm().CheckMonthlyEvent();
    EXPECT_FALSE(game().montlyEvent._isActive);
    EXPECT_FALSE(record.Has("monthly pass on"));
}

TEST_F(MonthlyEventTest, StepsOpenWithTheAllClearCardOrOnceEveryFreeRewardIsTaken) {
    dm().CheckMonthlyEvent();
    EventData& month = game().montlyEvent;
    dm().RefreshMonthlyEvent();
    EXPECT_EQ(month._unlockValue, 0) << "nothing claimed, no card";

    EXPECT_TRUE(dm().GetMonthlyEventReward_Normal(0));
    // Just step 0 is open and its free reward is now claimed, so the refresh opens step 1.
    dm().RefreshMonthlyEvent();
    EXPECT_EQ(month._unlockValue, 1) << "every open step's free reward taken";

    // The record reads claimed level, then progress, so this is a card both finished and claimed.
    // Step 1's free reward is still waiting, which leaves the card as the reason for the next
    // step.
    game().missionData[defMissionIndex::AllClear] = {1, 1};
    dm().RefreshMonthlyEvent();
    EXPECT_EQ(month._unlockValue, 2) << "yesterday's all-clear card";
    // Removed so that the refreshes below cannot open a step because of the card.
    game().missionData.erase(defMissionIndex::AllClear);
    ExpectSlotMatchesMemory();

    // Steps 0 to 4 are open and their free rewards claimed, the same condition as before with more
    // steps: 4 becomes 5.
    month._unlockValue = 4;
    month._rewardComplete_normal = {0, 1, 2, 3, 4};
    month._dailyFreeGift = 0;
    dm().RefreshMonthlyEvent();
    EXPECT_EQ(month._unlockValue, 5);

    month._unlockValue = 4;
    dm().SkipMonthlyEvent();
    EXPECT_EQ(month._unlockValue, 5) << "the skip opens one at once";
    // Cutting the claims back to step 0 leaves free rewards waiting, so the rise from 5 to 6 has
    // to come from the skip.
    month._rewardComplete_normal = {0};
    dm().RefreshMonthlyEvent();
    EXPECT_EQ(month._unlockValue, 6) << "and one more the next day, without the card";
    ExpectSlotMatchesMemory();
}

TEST_F(InstanceEventTest, TodaysSwitchedOnEventsRunAndCompleteOnce) {
    dm().CheckInstanceEvent();
    EXPECT_EQ(dm().GetInstanceEvent(), (std::vector<int>{1, 2})) << "today's, each once";
    EXPECT_TRUE(record.Has("instance icon"));
    Day(2027, 3, 2);
    dm().CheckInstanceEvent();
    // On the second day event 1 is still running and event 2 is over, so the list is made afresh
    // by each check and not added to.
    EXPECT_EQ(dm().GetInstanceEvent(), (std::vector<int>{1})) << "both ends of a window are in it";
    Day(2027, 3, 6);
    dm().CheckInstanceEvent();
    EXPECT_TRUE(dm().GetInstanceEvent().empty()) << "past the windows; the switched-off row never runs";

    // Back to the day on which both events ran, so the empty lists that follow come from the
    // switch and then from the number of cats, not from the date.
    Day(2027, 3, 1);
    server.on = false;
    dm().CheckInstanceEvent();
    EXPECT_TRUE(dm().GetInstanceEvent().empty()) << "the server's switch is off";
    server.on = true;
    KeepCats(2);
    dm().CheckInstanceEvent();
    EXPECT_TRUE(dm().GetInstanceEvent().empty()) << "two cats";

    // The list of running events is empty at this point, yet the purchase still completes event 1:
    // completion does not depend on the event being in that list.
    dm().PurchaseSuccess(defShopIndex::ElecCat);
    EXPECT_TRUE(dm().IsCompleteInstanceEvent(1)) << "buying the event's good completes it";
    EXPECT_TRUE(record.Has("instance dot off 1"));
    // Event 1 is already complete, so this adds no second entry and the list ends as 1, 2.
    dm().CompleteInstanceEvent(1);
    dm().CompleteInstanceEvent(2);
    EXPECT_EQ(game().instanceEventComplete, (std::vector<int>{1, 2}));
    EXPECT_FALSE(dm().IsCompleteInstanceEvent(4));
    ExpectSlotMatchesMemory();
}

} // namespace
