// The claw cranes' balls: the normal machine refilled only when empty, the event machine only while
// the day's three plays are left, picks taken out one by one, and the event crane's plays.
#include "EventsFixture.h"

#include <algorithm>

using namespace mb;
using namespace mb::test;

namespace {

class CraneBallsTest : public EventsTest {
protected:
    // An empty machine passes this check too, so the tests verify the number of balls before
    // relying on it.
    static bool AllFrom(const std::vector<int>& machine, std::initializer_list<int> ids) {
        return std::all_of(machine.begin(), machine.end(),
                           [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
    }
};

TEST_F(CraneBallsTest, TheNormalMachineRefillsOnlyOnceEmpty) {
    // Starts at an impossible value, so the checks below prove that the call wrote the count.
    int count = -1;
    EXPECT_TRUE(dm().CheckAndRefreshBall(count, false));
    EXPECT_EQ(count, MAX::BALLS);
    EXPECT_TRUE(AllFrom(game().ltBall, {1, 2, 3})) << "no event ball in the normal machine";
    ExpectSlotMatchesMemory();

    // A copy of the full machine: after ball 0 is removed, slot 0 must hold what slot 1 held
    // before.
    std::vector<int> before = game().ltBall;
    EXPECT_TRUE(dm().RemoveBall(0));
    EXPECT_EQ(dm().GetBallData(0, false), before[1]) << "the rest move up";
    // This was the last valid index before the removal. With one ball fewer the last one is
    // MAX::BALLS - 2, so the call is refused.
    EXPECT_FALSE(dm().RemoveBall(MAX::BALLS - 1)) << "one ball fewer now";
    EXPECT_FALSE(dm().RemoveBall(-1));
    EXPECT_EQ(dm().GetBallData(-1, false), -1);
    EXPECT_EQ(dm().GetBallData(MAX::BALLS - 1, false), -1);
    while (game().ltBall.size() > 1)
        dm().RemoveBall(0);
    EXPECT_FALSE(dm().CheckAndRefreshBall(count, false)) << "one ball left";
    EXPECT_EQ(count, 1);
    dm().RemoveBall(0);
    // The empty machine is stored first, so the slot comparison at the end holds only if the draw
    // also saves its refill.
    dm().SaveBall();
    int slot = dm().GetBallRandIndex();
    EXPECT_EQ(game().ltBall.size(), size_t(MAX::BALLS)) << "drawing from an empty machine refills it";
    EXPECT_GE(slot, 0);
    EXPECT_LT(slot, MAX::BALLS);
    ExpectSlotMatchesMemory();
}

TEST_F(CraneBallsTest, TheEventMachineRefillsWhileTheDaysPlaysAreAllLeft) {
    StartSeason(22, SeasonEvents::MissionSeason);
    // Gives the season its three plays for the day, which the event machine needs before it will
    // refill.
    dm().ResetSeasonEventDaily();
    int count = -1;
    EXPECT_TRUE(dm().CheckAndRefreshBall(count, true));
    EXPECT_EQ(count, MAX::EVENTBALLS);
    EXPECT_TRUE(AllFrom(game().ltEventBall, {11, 12})) << "only the season's own balls";
    EXPECT_FALSE(dm().CheckAndRefreshBall(count, true)) << "full";
    ExpectSlotMatchesMemory();

    // Clears the earlier lines so that the dot looked for below must come from spending the play.
    record.lines.clear();
    DateTime before = game().nextEventCraneTime;
    dm().AddEventCraneCount(-1);
    EXPECT_EQ(game().eventCraneCount, 2);
    EXPECT_EQ(game().eventCraneAdd, 0) << "spending adds nothing";
    EXPECT_EQ(game().nextEventCraneTime, before);
    EXPECT_TRUE(record.Has("event crane dot"));
    // RemoveEventBall returns false once there is nothing at index 0, which ends the loop with the
    // machine empty.
    while (dm().RemoveEventBall(0)) {}
    dm().SaveEventBall();
    EXPECT_FALSE(dm().CheckAndRefreshBall(count, true)) << "two plays left: stays empty";
    ExpectSlotMatchesMemory();

    // The added play brings the count from 2 back to 3. Unlike spending, it raises the day's
    // counter and moves the next time to one minute from now.
    dm().AddEventCraneCount(1);
    EXPECT_EQ(game().eventCraneAdd, 1);
    EXPECT_EQ(game().nextEventCraneTime, UnbiasedTime::Instance().Now() + TimeSpan::FromMinutes(1));
    EXPECT_TRUE(dm().CheckAndRefreshBall(count, true)) << "three plays again";
    ExpectSlotMatchesMemory();

    dm().ResetSeasonEventDaily();
    EXPECT_TRUE(game().ltEventBall.empty()) << "each day starts with an empty machine";
    EXPECT_EQ(game().eventCraneCount, MAX::EVENTCRANE);
}

TEST_F(CraneBallsTest, ASeasonWithoutBallsLeavesTheEventMachineEmptyButStored) {
    StartSeason(23, SeasonEvents::ChapterSeason);
    // Balls left in memory although season 23 has none of its own: the check must remove them and
    // report 0 instead of keeping or refilling them.
    game().ltEventBall = {11, 12};
    int count = -1;
    EXPECT_FALSE(dm().CheckAndRefreshBall(count, true));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(game().ltEventBall.empty());
    ExpectSlotMatchesMemory();
}

} // namespace
