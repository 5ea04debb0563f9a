/*
 * Checks how the daily push gift is chosen and how it is delivered. The choice is tested as a
 * table of plain calls that need no engine, while the delivery runs on the flow fixture and is
 * read back from the shared game data as mails and received rows.
 */
#include "flow/DayRefresh.h"

#include "FlowFixture.h"
#include "state/DataManager.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

// The result points into params, so the vector passed in must outlive every use of it.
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

// The expected hour is the local start minus the zone, brought into 0 to 23: 12 - 9 = 3, 2 - 9 =
// -7 becomes 17, and 8 + 16 = 24 becomes 0. A window that has not opened yet may be chosen, as at
// hour 2 for a start of 3, but its end hour is already closed. When no row is left the answer is
// index -1 with hour 25, which is no hour of the day.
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

namespace {

class PushGiftTest : public FlowFixture {
protected:
    // Flattens each mail to type, reward type, value and context, so one comparison covers
    // content, number and order.
    static std::vector<std::string> Mails() {
        std::vector<std::string> mails;
        for (const auto& mail : DataManager::Instance().mGameData.ltMailData)
            mails.push_back(std::to_string(mail->_mailType) + ":" + std::to_string(mail->_rewardType) + ":" +
                            std::to_string(mail->_rewardValue) + ":" + mail->_context);
        return mails;
    }
};

} // namespace

TEST_F(PushGiftTest, AGiftComesOnceADayWithTheSeasonsExtraWhileItRuns) {
    DataManager& dm = DataManager::Instance();
    // The counts below take an empty mailbox and no gift received as their start.
    dm.ResetAllData();
    // The first row of the shipped sheet: 10 gems.
    EXPECT_TRUE(DayRefresh::DeliverPushEvent(0));
    EXPECT_EQ(Mails(), std::vector<std::string>{"999:3:10:gift_dailyPush"});
    EXPECT_FALSE(DayRefresh::DeliverPushEvent(0)) << "the same gift twice in a day";
    EXPECT_FALSE(DayRefresh::DeliverPushEvent(-1));
    EXPECT_EQ(Mails().size(), 1u);

    // While the beach season runs, a second mail brings its currency.
    dm.mGameData.ltMailData.clear();
    dm.mGameData.seasonEvent._isActive = true;
    dm.mGameData.seasonEvent._index = 998;
    // Fills the save up to the season's minimum number of cats, so that their count does not keep
    // the extra mail away.
    for (int cat = 0; cat < SeasonEvents::MinimumCats; ++cat)
        dm.mGameData.ltUnitData.push_back(std::make_shared<UnitData>());
    EXPECT_TRUE(DayRefresh::DeliverPushEvent(1));
    EXPECT_EQ(Mails(),
              (std::vector<std::string>{"999:101:1800:gift_dailyPush", "999:44444:40:gift_dailyPush"}));
    // Clearing the mailbox did not clear this list. It holds one entry for each delivered row; the
    // repeated 0 and the -1 left none.
    EXPECT_EQ(dm.mGameData.ltPushEvent, (std::vector<int>{0, 1}));
}
