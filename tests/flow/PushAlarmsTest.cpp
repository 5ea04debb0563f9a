/*
 * Checks the two times that local notifications are set for: the daily gift's hour, and the return
 * of the first kitten from a trip. Both are worked out from values passed in, so no clock has to
 * be installed. The trip records point at a kitten house looked up in the loaded work sheet,
 * because only such rows count.
 */
#include "flow/PushAlarms.h"
#include "FlowFixture.h"
#include "foundation/AssetManager.h"

using namespace mb;

using PushAlarmsTest = FlowFixture;

// The UTC hour is startHour minus zone, wrapped into the day: 12 - 9 = 3, and 2 - 9 = -7 becomes
// 17. If the current hour has already reached it, the push moves to the next day. Minutes are
// zeroed but seconds are kept, so 02:40:15 gives 03:00:15.
TEST_F(PushAlarmsTest, ADailyGiftIsAnnouncedAtItsLocalHourTodayOrTomorrow) {
    struct Case {
        const char* what;
        DateTime now;
        int startHour, zone;
        DateTime fire;
    };
    const Case cases[] = {
        {"noon in UTC+9 before three UTC is today", DateTime::FromParts(2027, 1, 31, 2, 40, 15), 12, 9,
         DateTime::FromParts(2027, 1, 31, 3, 0, 15)},
        {"at three UTC it is tomorrow", DateTime::FromParts(2027, 1, 31, 3, 10, 5), 12, 9,
         DateTime::FromParts(2027, 2, 1, 3, 0, 5)},
        {"two at night in UTC+9 is five in the afternoon UTC", DateTime::FromParts(2027, 1, 31, 8), 2, 9,
         DateTime::FromParts(2027, 1, 31, 17)},
        {"UTC itself", DateTime::FromParts(2027, 1, 31, 23, 59), 9, 0, DateTime::FromParts(2027, 2, 1, 9)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PushAlarms::DailyPushTime(c.now, c.startHour, c.zone), c.fire) << c.what;
}

// Two kittens away come home at 14:00 and 13:00; a third trip was cancelled, its old time kept.
TEST_F(PushAlarmsTest, TheTripNotificationTakesTheEarliestKittenStillAway) {
    // Stays -1 if the sheet has no row of type 13, which the assertion below turns into a clear
    // failure.
    int house = -1;
    for (const Entity_Work::Param* row : AssetManager::Instance().asset_work.list.Rows())
        if (row->type == 13) {
            house = row->index;
            break;
        }
    ASSERT_GE(house, 0) << "no kitten house in the work sheet";
    // Builds a trip that ends at the given hour of the same day; away is 1 while the kitten is out
    // and 0 once the trip no longer counts.
    auto record = [house](int hour, int away) {
        auto data = std::make_shared<WorkData>();
        data->_assetIndex = house;
        data->_lastTargetTime = DateTime::FromParts(2027, 1, 31, hour);
        data->_currentValue = away;
        return data;
    };
    EXPECT_EQ(PushAlarms::EarliestTripReturn({record(14, 1), record(13, 1)}),
              DateTime::FromParts(2027, 1, 31, 13));
    // 11:00 is the earlier time, but its record has away at 0, so 14:00 wins.
    EXPECT_EQ(PushAlarms::EarliestTripReturn({record(14, 1), record(11, 0)}),
              DateTime::FromParts(2027, 1, 31, 14));
    EXPECT_EQ(PushAlarms::EarliestTripReturn({record(11, 0)}), std::nullopt);
    auto soup = record(9, 1);
    // Still marked as away; only the asset index differs, so the missing result must come from the
    // kind of place.
    soup->_assetIndex = 0;
    EXPECT_EQ(PushAlarms::EarliestTripReturn({soup}), std::nullopt) << "only kitten houses count";
}
