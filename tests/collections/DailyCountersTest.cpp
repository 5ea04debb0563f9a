// The monthly attendance, the play-time points with their daily cap, and the small lists of a day:
// links, push gifts and extra turns.
#include "CollectionsFixture.h"

#include "collections/InviteClaims.h"
#include "foundation/Ids.h"

#include "foundation/BALANCE.h"

#include <array>

using namespace mb;
using namespace mb::test;

namespace {

// Adds a clock the test can move and puts back the balance values it changes, because BALANCE is a
// singleton shared by all tests in the process.
class DailyCountersTest : public CollectionsTest {
protected:
    void SetUp() override {
        CollectionsTest::SetUp();
        // Must follow the base SetUp, which installs its own clock. In the other order this clock
        // would be replaced and the pointer left dangling.
        clock_ = &InstallClock();
        // The order here must match the indices used in TearDown.
        saved_ = {balance().Max_AccessPoint, balance().PerMinute_PlayPoint, balance().MaxStamp_PerDay};
    }
    void TearDown() override {
        balance().Max_AccessPoint = saved_[0];
        balance().PerMinute_PlayPoint = saved_[1];
        balance().MaxStamp_PerDay = saved_[2];
        // Runs last because it resets the clock; clock_ must not be used after it.
        CollectionsTest::TearDown();
    }
    static BALANCE& balance() { return Singleton<BALANCE>::Instance(); }
    // Reads the saved fields back from the slot, as a restart would.
    void Reload() {
        // Loads into the live state, unlike ExpectSlotMatchesMemory, so a field that was not saved
        // goes back to its stored value.
        ForEachField(game(), [&](std::string_view key, auto& value) {
            value = CloudData::SlotData().Load(key, value);
        });
    }

    VirtualClock* clock_ = nullptr;
    // The balance values a test sets, put back after it.
    std::array<int, 3> saved_{};
};

TEST_F(DailyCountersTest, AttendancePaysOnceADayAndStartsOverEachMonth) {
    UnbiasedTime::Instance().thisIsServerTime = false;
    dm().CheckAttendanceMonth(true);
    EXPECT_TRUE(game().ltMailData.empty()) << "no server time, no attendance";
    UnbiasedTime::Instance().thisIsServerTime = true;

    // The very first attendance pays at once, even from the start-up path.
    dm().CheckAttendanceMonth(false);
    // A second start-up check on the same day pays nothing, which leaves the single mail checked
    // below.
    dm().CheckAttendanceMonth(false);
    EXPECT_EQ(Mails(), (std::vector<std::string>{"3 x10"}));
    EXPECT_EQ(game().ltMailData[0]->_mailType, defMailType::AttendReward);
    EXPECT_EQ(game().ltMailData[0]->_context, "mailType_montlyRewards_sub");
    // The clock stands still; passing true is what moves on to the next day's reward. The first
    // row is already paid, so two of these calls pay rows two and three and the last finds none
    // left.
    for (int day = 0; day < 3; ++day)
        dm().CheckAttendanceMonth(true);
    EXPECT_EQ(Mails(), (std::vector<std::string>{"3 x10", "4 x50", "3 x20"}))
        << "the month's three rows only";
    EXPECT_EQ(game().attendanceIndex, 3);
    ExpectSlotMatchesMemory();

    // A new month found at start-up sets the index back at once, and a quit before the next daily
    // refresh keeps it there.
    clock_->Set(DateTime::FromParts(2027, 4, 1, 8));
    // With false, the new month resets the index and records month 4 but sends no mail. The first
    // payment for April waits for the daily refresh.
    dm().CheckAttendanceMonth(false);
    EXPECT_EQ(game().attendanceIndex, 0);
    EXPECT_EQ(game().attendanceMonth, 4);
    ExpectSlotMatchesMemory();
    Reload();
    EXPECT_EQ(game().attendanceIndex, 0);
    // Emptied so that the list below shows April's mails alone.
    game().ltMailData.clear();
    dm().CheckAttendanceMonth(true);
    dm().CheckAttendanceMonth(true);
    EXPECT_EQ(Mails(), (std::vector<std::string>{"3 x10", "3 x77"})) << "April's own second row";
    // Adding 0 leaves the index at 2, the number of April rows paid so far.
    dm().AddAttendanceIndex(0, true);
    EXPECT_EQ(game().attendanceIndex, 2);
    ExpectSlotMatchesMemory();
}

TEST_F(DailyCountersTest, PlayTimePointsStopAtTheDailyCap) {
    balance().Max_AccessPoint = 300;
    balance().PerMinute_PlayPoint = 10;
    // Only 5 points fit under the cap of 300, so a minute worth 10 adds 5 to the day's total and
    // the same 5 to the wallet.
    game().accessPoint = 295;
    int wallet = game().playPoint;
    dm().AddAccessPlayPoint();
    EXPECT_EQ(game().accessPoint, 300);
    EXPECT_EQ(game().playPoint, wallet + 5);
    EXPECT_EQ(dm().AddAccessPoint(10), 0);
    game().accessPoint = 310;
    // The result is the room left when that is smaller than the request: 300 - 310 = -10. A
    // negative result must not be applied to either total.
    EXPECT_EQ(dm().AddAccessPoint(5), -10) << "already over the cap: nothing changes";
    EXPECT_EQ(game().accessPoint, 310);
    EXPECT_EQ(game().playPoint, wallet + 5);

    EXPECT_TRUE(dm().AccessComplete(2));
    EXPECT_FALSE(dm().AccessComplete(2));
    EXPECT_TRUE(dm().IsAccessComplete(2));
    dm().ResetDaily_AccessPoint();
    EXPECT_EQ(game().accessPoint, 0);
    EXPECT_FALSE(dm().IsAccessComplete(2));
    ExpectSlotMatchesMemory();
}

// An invitation is claimed once per season for good; the play-time grades of the day are a list
// apart, so neither marks the other and the daily reset empties only the grades.
TEST_F(DailyCountersTest, InvitationClaimsOutlastTheDayAndStayApartFromTheGrades) {
    EXPECT_TRUE(game().recommendComplete.empty()) << "a new save has claimed nothing";
    EXPECT_TRUE(InviteClaims::Claim(0));
    EXPECT_FALSE(InviteClaims::Claim(0));
    // Both use small numbers starting at 0, so a shared list would make the invitation of season 0
    // look like a claimed grade 0.
    EXPECT_FALSE(dm().IsAccessComplete(0)) << "the season-0 invitation is not grade 0";
    EXPECT_TRUE(dm().AccessComplete(3));
    EXPECT_FALSE(InviteClaims::IsClaimed(3)) << "grade 3 claimed today does not block season 3";
    EXPECT_TRUE(InviteClaims::Claim(3));
    ExpectSlotMatchesMemory();

    dm().ResetDaily_AccessPoint();
    EXPECT_FALSE(dm().IsAccessComplete(3));
    EXPECT_TRUE(InviteClaims::IsClaimed(0));
    EXPECT_TRUE(InviteClaims::IsClaimed(3));
    EXPECT_FALSE(InviteClaims::Claim(0)) << "a new day mails nothing again";
    // Reading the slot back shows that the claims were stored and not just held in memory, in the
    // order they were made.
    Reload();
    EXPECT_EQ(game().recommendComplete, (std::vector<int>{0, 3}));
}

TEST_F(DailyCountersTest, LinksPushGiftsTurnsStampsAndLevels) {
    // Fills the list to its limit with the links 0 to 19, so the next new link must push one out.
    for (int link = 0; link < DailyCounters::MaxLinkOn; ++link)
        dm().AddLinkOn(link);
    dm().AddLinkOn(5);
    EXPECT_EQ(game().linkOn.size(), 20u);
    EXPECT_EQ(game().linkOn.front(), 0) << "a link already there changes nothing";
    // Link 100 would be the 21st, so link 0 at the front is dropped and the size stays at 20.
    dm().AddLinkOn(100);
    EXPECT_EQ(game().linkOn.size(), 20u);
    EXPECT_FALSE(dm().IsAlreadyLinkOn(0)) << "the oldest goes";
    EXPECT_TRUE(dm().IsAlreadyLinkOn(100));

    EXPECT_TRUE(dm().AddPushEvent(3));
    EXPECT_FALSE(dm().AddPushEvent(3));
    EXPECT_TRUE(dm().GetPushEvent(3));
    EXPECT_EQ(dm().GetDailyPushMsgKey(), "gift_dailyPush");
    // The push message depends on the running season: with season 17 active the key changes to the
    // event text.
    game().seasonEvent._isActive = true;
    game().seasonEvent._index = 17;
    EXPECT_EQ(dm().GetDailyPushMsgKey(), "gift_dailyPushEvent");
    dm().SaveSeasonEvent();

    dm().AddExtraFishingCount();
    dm().AddExtraCapsuleCount();
    dm().AddExtraCapsuleCount();
    EXPECT_EQ(game().extraFishingCount, 1);
    EXPECT_EQ(game().extraCapsuleCount, 2);
    ExpectSlotMatchesMemory();
    dm().ResetPushEvent();
    dm().ResetExtraFishingCount();
    dm().ResetExtraCapsuleCount();
    EXPECT_FALSE(dm().GetPushEvent(3));
    EXPECT_EQ(game().extraCapsuleCount, 0);

    balance().MaxStamp_PerDay = 5;
    EXPECT_EQ(dm().MaxStamp_PerDay(), 5);
    // Owning this shop row doubles the daily stamps, from 5 to 10.
    game().ltPurchase.push_back(Bought(DailyCounters::DoubleStampShopRow));
    EXPECT_EQ(dm().MaxStamp_PerDay(), 10);
    dm().SavePurchase();

    int levels = int(AssetManager::Instance().asset_playPoint.list.size());
    // Leaves exactly one level to gain. With 10 rows the level starts at 8, rises to 9, and the
    // next attempt is refused.
    game().pointLevel = levels - 2;
    EXPECT_TRUE(dm().AddPointLevel(false));
    EXPECT_EQ(game().pointLevel, levels - 2) << "only a test";
    EXPECT_TRUE(dm().AddPointLevel(true));
    EXPECT_FALSE(dm().AddPointLevel(true)) << "the last level";
    EXPECT_EQ(game().pointLevel, levels - 1);
    ExpectSlotMatchesMemory();
}

} // namespace
