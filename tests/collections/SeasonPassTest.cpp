// The season pass reached with points and claimed by step, and the season's daily track opening a
// step a day.
#include "CollectionsFixture.h"

#include "collections/SeasonHudPort.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"

using namespace mb;
using namespace mb::test;

namespace {

// Writes the two HUD calls the tests look for into the fixture's record as plain lines; the record
// belongs to the fixture and must outlive this object.
struct PassHud : SeasonHudPort {
    Record* record;
    explicit PassHud(Record& r) : record(&r) {}
    void ShowEventPassOn(bool on) override { record->Add(on ? "pass on" : "pass off"); }
    void CheckEventDaily_Season() override { record->Add("daily check"); }
};

class SeasonPassTest : public CollectionsTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the HUD is attached, and TearDown undoes the two in
        // reverse, so the port lets go of passHud before the fixture comes down.
        CollectionsTest::SetUp();
        SeasonHudPort::Attach(&passHud);
    }
    void TearDown() override {
        SeasonHudPort::Detach(&passHud);
        CollectionsTest::TearDown();
    }
    EventData& pass() { return game().passEvent_Season; }
    EventData& daily() { return game().dailyEvent_Season; }
    // Built from the inherited record, which exists by then because base class members are
    // constructed first.
    PassHud passHud{record};
};

TEST_F(SeasonPassTest, StepsAreReachedWithPointsAndClaimedOnce) {
    game().ltPurchase.push_back(Bought(120));
    // Stored as true beforehand, so that the false read at the end of this block can only come
    // from the pass's start.
    LocalSave::SetBool(SaveKey::Guide_EventPass, true);
    EXPECT_TRUE(dm().InitPassEvent_Season(20, true));
    EXPECT_FALSE(dm().InitPassEvent_Season(20, true)) << "the pass already belongs to the season";
    EXPECT_TRUE(pass()._isActive);
    EXPECT_TRUE(record.Has("pass on"));
    EXPECT_FALSE(dm().IsAlreadyPurchase_EventSeasonPass()) << "bought again each season";
    EXPECT_FALSE(LocalSave::GetBool(SaveKey::Guide_EventPass, true));

    dm().AddEventPass_Point(260);
    dm().RefreshEventSeasonPass();
    // After a refresh _dailyAdsGift holds the highest step reached and _dailyFreeGift the last
    // step done; 260 points reach step 2 and not step 3.
    EXPECT_EQ(pass()._dailyAdsGift, 2);
    EXPECT_EQ(pass()._dailyFreeGift, 0);
    EXPECT_FALSE(dm().GetEventSeasonPassReward_Normal(3)) << "not reached";
    for (int step : {0, 1})
        EXPECT_TRUE(dm().GetEventSeasonPassReward_Normal(step));
    EXPECT_FALSE(dm().GetEventSeasonPassReward_Normal(1)) << "claimed once only";
    // The claims show in _dailyFreeGift after a refresh: with 0 and 1 claimed and 2 still open it
    // reads 1.
    dm().RefreshEventSeasonPass();
    EXPECT_EQ(pass()._dailyFreeGift, 1) << "the last step done";
    EXPECT_TRUE(dm().GetEventSeasonPassReward_Normal(2));
    dm().RefreshEventSeasonPass();
    EXPECT_EQ(pass()._dailyFreeGift, 2) << "every reached step done";

    // Here false only asks and true claims. The daily track's reward call in the next test takes
    // its flag the other way round.
    EXPECT_TRUE(dm().GetEventSeasonPassReward_Pass(2, false));
    EXPECT_TRUE(pass()._rewardComplete_pass.empty()) << "only a test";
    EXPECT_TRUE(dm().GetEventSeasonPassReward_Pass(2, true));
    EXPECT_FALSE(dm().GetEventSeasonPassReward_Pass(2, true));
    ExpectSlotMatchesMemory();

    // The skip adds the gap between the two thresholds; at the last step it does nothing.
    dm().SkipEventSeasonPass();
    // 260 points plus the gap of 200 make 460, which reaches step 3.
    EXPECT_EQ(pass()._unlockValue, 460);
    EXPECT_EQ(pass()._dailyAdsGift, 3);
    dm().SkipEventSeasonPass();
    EXPECT_EQ(pass()._unlockValue, 460);

    // Points never fall below 0, and the reached step never drops.
    dm().AddEventPass_Point(-500);
    dm().RefreshEventSeasonPass();
    // 460 - 500 would be -40 and is held at 0. Step 3 can still be claimed below, since a claim
    // goes by the reached step and not by the points left.
    EXPECT_EQ(pass()._unlockValue, 0);
    EXPECT_EQ(pass()._dailyAdsGift, 3);
    EXPECT_TRUE(dm().GetEventSeasonPassReward_Normal(3));
    ExpectSlotMatchesMemory();

    // Another season's number replaces the pass even where the new one cannot run, so the claims
    // of season 20 are gone as well.
    EXPECT_TRUE(dm().InitPassEvent_Season(23, true));
    EXPECT_FALSE(pass()._isActive) << "one row is no pass";
    EXPECT_TRUE(pass()._rewardComplete_normal.empty());
}

TEST_F(SeasonPassTest, TheDailyTrackOpensOneStepADay) {
    // With fewer cats the season check starts nothing, and the track would stay closed.
    for (int i = 0; i < SeasonEvents::MinimumCats; ++i)
        dm().AddUnitData(0, -1, false);
    dm().SaveUnitData();
    // The season check starts the track, and the same day's refresh keeps it at its first step.
    dm().CheckSeasonEventTime();
    ASSERT_EQ(dm().ActiveEventSeason(), 20);
    ASSERT_TRUE(daily()._isActive);
    dm().ResetSeasonEventDaily();
    EXPECT_EQ(daily()._unlockValue, 0);
    EXPECT_TRUE(record.Has("daily check"));
    EXPECT_FALSE(dm().GetDailyEvent_SeasonReward(1, true)) << "not open yet";

    // A later day's refresh, in a run the season check did not start the track in.
    dm().checkedEventDailyTime = -1;
    dm().ResetSeasonEventDaily();
    EXPECT_EQ(daily()._unlockValue, 1);
    // No new day is set between these calls: the first lifts the value from 1 to 2 and the second
    // finds it at its limit.
    dm().ResetSeasonEventDaily();
    dm().ResetSeasonEventDaily();
    EXPECT_EQ(daily()._unlockValue, 2) << "the season's two steps, and no more";
    ExpectSlotMatchesMemory();

    EXPECT_TRUE(dm().GetDailyEvent_SeasonReward(1, true));
    EXPECT_TRUE(daily()._rewardComplete_normal.empty()) << "only a test";
    EXPECT_TRUE(dm().GetDailyEvent_SeasonReward(1, false));
    EXPECT_FALSE(dm().GetDailyEvent_SeasonReward(1, false));
    for (int slot : {0, 1}) {
        EXPECT_TRUE(dm().GetDailyEvent_AdditionalReward(1, slot, false)) << slot;
        EXPECT_FALSE(dm().GetDailyEvent_AdditionalReward(1, slot, false)) << slot;
    }
    // Both extra slots share one list, each entry being slot * 1000 + step: slot 0 of step 1 gives
    // 1 and slot 1 gives 1001.
    EXPECT_EQ(daily()._rewardComplete_pass, (std::vector<int>{1, 1001}));
    ExpectSlotMatchesMemory();
}

} // namespace
