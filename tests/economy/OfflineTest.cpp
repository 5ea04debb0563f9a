// Hours away: one catch-up pass, then the pending amounts settled against the server's time.
#include "EconomyFixture.h"

#include "foundation/Constants.h"

using namespace mb;
using namespace mb::test;

namespace {

// Plays out an absence on the shared game data: the clock is moved ahead, CatchUpAll or
// UpdateWorkTimeAll turns the elapsed cooking into shelf food and pending gold, and ServerTimeOn
// settles the pending amounts into offlineGold and offlineTime. The settling has to follow a
// catch-up, because it works on the tempOfflineGold and tempOfflineTime left by that pass. Every
// test starts from the kitchen that Begin builds, and the soup there finishes a cycle every 60
// seconds, which is where the expected numbers come from.
class Offline : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Begin();
    }
    // Also called at the head of each table case, so that a case doesn't start with the food and
    // gold of the one before. The soup pointer is assigned again because the tests must follow the
    // work placed after the restart.
    void Begin() {
        Restart();
        soup = Place(0, true);
        Place(1, true, 0);
        dm().UpdateAbilityAll();
        StoreEverything();
    }
    std::shared_ptr<Work> soup;
};

TEST_F(Offline, CookingCyclesFillTheShelfAndTheRestBecomesGold) {
    ASSERT_EQ(dm().LimitOfflineRewardTime, balance().InitOfflineTime);
    UnbiasedTime::Instance().thisIsServerTime = false;
    Advance(3 * 3600);
    dm().CatchUpAll();
    EXPECT_EQ(game().ltFoodData.size(), size_t(DEFINE::InitFoodSlot));
    // Food carries the moment its cycle ended, not the moment of the return: the first is due 60
    // seconds after Start.
    EXPECT_EQ(game().ltFoodData.front()->_creatTimeTick, Start.AddSeconds(60).ticks);
    EXPECT_EQ(soup->_data->_lastTargetTime, Now()) << "the timer jumps to the present";
    // All 180 cycles are paid, those on the shelf too.
    BigNumber average = dm().averageFoodPrice[0];
    ExpectClose(dm().tempOfflineGold, average * 180.0f * balance().SaleFactor);
    EXPECT_EQ(dm().tempOfflineTime, 180);
    // Nothing is saved until the server's time is known.
    EXPECT_TRUE(game().offlineGold.IsZero());
    ExpectSlotMatchesMemory();
}

TEST_F(Offline, AwayBeyondTheLimitCountsUpToItAndAFullTimeEarnsNoGold) {
    Advance(10 * 3600);
    dm().CatchUpAll();
    int limit = dm().LimitOfflineRewardTime;
    // The limit is in minutes and a cycle takes one minute, so the limit is also the number of
    // cycles paid; the ten hours hold 600.
    ExpectClose(dm().tempOfflineGold, dm().averageFoodPrice[0] * float(limit) * balance().SaleFactor);
    dm().ServerTimeOn(0);
    EXPECT_EQ(game().offlineTime, limit);
    EXPECT_TRUE(record.Has("offline gold shown"));
    ExpectSlotMatchesMemory();
}

TEST_F(Offline, OneWorkWithFiveFoodsHeldFillsThreeSlots) {
    struct Case {
        bool full;
        bool paid;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        Begin();
        for (int i = 0; i < 5; ++i)
            dm().AddNewFood(soup->_unit.get(), 0, BigNumber(10, 0), 0, false);
        DateTime last = soup->_data->_lastTargetTime;
        Advance(3600);
        // The limit, 600 seconds after the last target, holds ten cycles. Three of them fill slots
        // six to eight, ending at 60, 120 and 180 seconds, and all ten are paid unless the time is
        // already full.
        ASSERT_TRUE(dm().UpdateWorkTimeAll(*soup, 5, last.AddSeconds(600), Now(), c.full));
        ASSERT_EQ(game().ltFoodData.size(), 8u);
        EXPECT_EQ(game().ltFoodData.back()->_creatTimeTick, last.AddSeconds(180).ticks);
        EXPECT_EQ(!dm().tempOfflineGold.IsZero(), c.paid);
        if (c.paid)
            ExpectClose(dm().tempOfflineGold, dm().averageFoodPrice[0] * 10.0f * balance().SaleFactor);
        EXPECT_EQ(soup->_data->_lastTargetTime, Now());
    }
    // A limit before the end of the next cycle: nothing moves.
    DateTime last = soup->_data->_lastTargetTime;
    Advance(30);
    EXPECT_FALSE(dm().UpdateWorkTimeAll(*soup, 0, last.AddSeconds(59), Now(), false));
    EXPECT_EQ(soup->_data->_lastTargetTime, last);
}

TEST_F(Offline, ADeviceClockAheadOfTheServerIsChargedAndOneBehindIsNot) {
    // Only whole minutes come off the time: 90 / 60 gives 1, so 180 becomes 179, while 59 / 60
    // gives 0. The gold is charged for every second of the lead.
    struct Case {
        int64_t deviceAhead;
        int minutesKept;
        int64_t secondsCharged;
    } cases[] = {{90, 179, 90}, {59, 180, 59}, {-90, 180, 0}};
    for (const Case& c : cases) {
        Begin();
        UnbiasedTime::Instance().thisIsServerTime = false;
        Advance(3 * 3600);
        dm().CatchUpAll();
        BigNumber pending = dm().tempOfflineGold;
        UnbiasedTime::Instance().SetServerTime(Now().AddSeconds(double(-c.deviceAhead)));
        ASSERT_EQ(UnbiasedTime::Instance().timeOffset, c.deviceAhead);
        BigNumber income = dm().GetAverageGoldIncome();
        dm().ServerTimeOn(UnbiasedTime::Instance().timeOffset);
        ExpectClose(game().offlineGold, pending + income * -float(c.secondsCharged));
        EXPECT_EQ(game().offlineTime, c.minutesKept) << c.deviceAhead << " s ahead";
        EXPECT_TRUE(dm().tempOfflineGold.IsZero());
        ExpectSlotMatchesMemory();

        // Both amounts are read before the claim, which empties offlineGold.
        BigNumber gold = dm().GetGold();
        BigNumber waiting = game().offlineGold;
        dm().FundOfflineGold(true);
        dm().ResetOfflineTime();
        ExpectClose(dm().GetGold(), gold + waiting * float(balance().OfflineAdsFactor));
        EXPECT_TRUE(game().offlineGold.IsZero());
        ExpectSlotMatchesMemory();
    }
}

TEST_F(Offline, ACorrectionLargerThanThePendingGoldLeavesNone) {
    Advance(3 * 3600);
    dm().CatchUpAll();
    ASSERT_FALSE(dm().tempOfflineGold.IsZero());
    game().offlineGold = BigNumber(5, 0);
    // A lead of 1,000,000 seconds outweighs the 10,800 seconds away, so the sum stops at zero and
    // takes the five gold already waiting with it.
    dm().ServerTimeOn(1'000'000);
    EXPECT_TRUE(game().offlineGold.IsZero());
    EXPECT_FALSE(dm().CanReceiveOfflineGold());
}

} // namespace
