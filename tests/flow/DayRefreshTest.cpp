#include "flow/DayRefresh.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

std::vector<const Entity_PushEvent::Param*> Rows(const std::vector<Entity_PushEvent::Param>& params) {
    std::vector<const Entity_PushEvent::Param*> rows;
    for (const Entity_PushEvent::Param& param : params)
        rows.push_back(&param);
    return rows;
}

Entity_PushEvent::Param Window(int start, int end) {
    Entity_PushEvent::Param row;
    row.startTime = start;
    row.endTime = end;
    return row;
}

} // namespace

TEST(DayRefreshTest, ThePushGiftWindowMovesFromLocalToUtcHours) {
    struct Case {
        const char* what;
        std::vector<Entity_PushEvent::Param> rows;
        std::vector<int> received;
        int zone, utcHour;
        int index, hour;
    };
    const std::vector<Case> cases = {
        {"noon to two in UTC+9 starts at three UTC", {Window(12, 14)}, {}, 9, 2, 0, 3},
        {"still open an hour in", {Window(12, 14)}, {}, 9, 4, 0, 3},
        {"closed once its end has passed", {Window(12, 14)}, {}, 9, 5, -1, 25},
        {"two at night in UTC+9 is five in the afternoon UTC", {Window(2, 24)}, {}, 9, 0, 0, 17},
        {"the earliest start wins, ties keep the sheet order",
         {Window(18, 20), Window(9, 11), Window(9, 12)},
         {},
         0,
         8,
         1,
         9},
        {"a row received today is skipped", {Window(9, 11), Window(10, 12)}, {0}, 0, 8, 1, 10},
        {"all received", {Window(9, 11)}, {0}, 0, 8, -1, 25},
        // Eight to ten in UTC+9 crosses UTC midnight: open from 23 until the day ends.
        {"a window across UTC midnight is open late in the UTC day", {Window(8, 10)}, {}, 9, 23, 0, 23},
        // Eight to ten in UTC-16 starts at 24, which is midnight.
        {"a start of 24 is midnight", {Window(8, 10)}, {}, -16, 0, 0, 0},
        {"no rows", {}, {}, 0, 0, -1, 25},
    };
    for (const Case& c : cases) {
        const std::vector<Entity_PushEvent::Param> rows = c.rows;
        DayRefresh::PushChoice choice =
            DayRefresh::ChoosePushEvent(Rows(rows), c.received, c.zone, c.utcHour);
        EXPECT_EQ(choice.index, c.index) << c.what;
        EXPECT_EQ(choice.hour, c.hour) << c.what;
    }
}
