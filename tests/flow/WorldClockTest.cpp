#include "flow/WorldClock.h"
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {
const DateTime Noon = *DateTime::ParseIso("2027-01-31T12:00:00Z");
constexpr int Step = 60, Limit = 720;
} // namespace

TEST(WorldClockTest, ATickCreditsWholeStepsUpToTheLimit) {
    struct Case {
        double secondsPast;
        int passed, credited;
    };
    const Case cases[] = {
        {-1, 0, 0},  // not yet due
        {0, 0, 0},   // due exactly now: not later
        {150, 3, 3}, // two and a half steps: three, and the next check lies within a step ahead
        {1, 1, 1},   //
        {Step * 1000.0, 1001, Limit}, // a long gap credits the limit but still moves past now
    };
    for (const Case& c : cases) {
        WorldClock::Steps steps = WorldClock::CountSteps(Noon, Noon.AddSeconds(-c.secondsPast), Step, Limit);
        EXPECT_EQ(steps.passed, c.passed) << c.secondsPast;
        EXPECT_EQ(steps.credited, c.credited) << c.secondsPast;
        if (steps.passed > 0) {
            const double ahead =
                (Noon.AddSeconds(-c.secondsPast).AddSeconds(steps.passed * Step) - Noon).TotalSeconds();
            EXPECT_GT(ahead, 0) << c.secondsPast;
            EXPECT_LE(ahead, Step) << c.secondsPast;
        }
    }
}

TEST(WorldClockTest, AStaleNextCheckIsPulledBack) {
    EXPECT_EQ(WorldClock::SaneNextCheckTime(Noon, Noon.AddDays(3), Step), Noon.AddSeconds(-Step));
    EXPECT_EQ(WorldClock::SaneNextCheckTime(Noon, Noon.AddDays(-3), Step), Noon.AddSeconds(-Step));
    EXPECT_EQ(WorldClock::SaneNextCheckTime(Noon, Noon.AddSeconds(500), Step), Noon.AddSeconds(Step));
    EXPECT_EQ(WorldClock::SaneNextCheckTime(Noon, Noon.AddSeconds(30), Step), Noon.AddSeconds(30));
}

TEST(WorldClockTest, ANewDayIsAWholeDateNotADayNumber) {
    const DateTime lastMonth = *DateTime::ParseIso("2026-12-31T09:00:00Z");
    // The same day number a month on is a new day.
    EXPECT_TRUE(WorldClock::IsNewDay(Noon, lastMonth.Date(), lastMonth, true));
    // Not before the server's time is known.
    EXPECT_FALSE(WorldClock::IsNewDay(Noon, lastMonth.Date(), lastMonth, false));
    // Not on the same date.
    EXPECT_FALSE(WorldClock::IsNewDay(Noon, Noon.Date(), Noon.AddSeconds(-60), true));
    // A login saved ahead of now is a new day only when it lies over ten days ahead.
    EXPECT_FALSE(WorldClock::IsNewDay(Noon, lastMonth.Date(), Noon.AddDays(2), true));
    EXPECT_TRUE(WorldClock::IsNewDay(Noon, lastMonth.Date(), Noon.AddDays(11), true));
}

TEST(WorldClockTest, TheTwelfthQuietTickSleepsAndAPressWakes) {
    WorldClock clock;
    for (int i = 0; i < 11; ++i)
        clock.AddSleepModeCount();
    EXPECT_FALSE(clock.IsSleepMode());
    clock.AddSleepModeCount();
    EXPECT_TRUE(clock.IsSleepMode());
    clock.BreakSleepMode();
    EXPECT_FALSE(clock.IsSleepMode());
    EXPECT_EQ(clock.sleepModeCount, 0);
}
