// Achievements and daily missions counted and claimed once only; the daily draw.
#include "CollectionsFixture.h"

#include "collections/QuestPort.h"

using namespace mb;
using namespace mb::test;

namespace {

struct RecordingQuests : QuestPort {
    Record* record;
    explicit RecordingQuests(Record& r) : record(&r) {}
    void CheckBoard(bool) override { record->Add("board"); }
    void AppsFlyerFrog() override { record->Add("frog"); }
};

class Quests : public CollectionsTest {
protected:
    void SetUp() override {
        CollectionsTest::SetUp();
        // Attached after the base fixture is ready and detached before it is taken down, so the
        // port is in place only while the record it writes to is in use.
        QuestPort::Attach(&quests);
    }
    void TearDown() override {
        QuestPort::Detach(&quests);
        CollectionsTest::TearDown();
    }
    RecordingQuests quests{record};
};

TEST_F(Quests, ARunningProgressPaysEachLevelOnce) {
    const Entity_Quest::Param& row = *AssetManager::Instance().asset_quest.list[0];
    std::vector<int> targets;
    // The four targets are totals, not amounts to earn anew at each level. Claiming a level does
    // not spend progress, so a single gain of 31 covers 10, 15 and 30 and leaves the fourth level
    // waiting for 55.
    for (int level = 0; level < 4; ++level)
        targets.push_back(dm().GetQuestMaxValue(row, level));
    EXPECT_EQ(targets, (std::vector<int>{10, 15, 30, 55}));

    // The answer is the index of an achievement with a reward waiting, or -1 for none. Since 0 is
    // a valid index, it must not be read as false.
    EXPECT_EQ(dm().CheckAchieveAll(), -1);
    EXPECT_FALSE(dm().AchieveLevelUp(0)) << "no record yet";
    EXPECT_TRUE(dm().AddAchieveValue(defAchieveIndex::SellFood, 31));
    EXPECT_TRUE(record.Has("board"));
    EXPECT_EQ(dm().CheckAchieveAll(), 0);
    int gem = dm().mGameData.gem;
    for (int claim = 0; claim < 3; ++claim)
        EXPECT_TRUE(dm().AchieveLevelUp(0)) << claim;
    EXPECT_FALSE(dm().AchieveLevelUp(0)) << "the fourth waits for 55";
    // A record holds the claimed level, then the progress.
    EXPECT_EQ(dm().GetAchieveData(0), (Achievements::Record{3, 31}));
    EXPECT_EQ(dm().mGameData.gem, gem + 30);
    ExpectSlotMatchesMemory();

    // The progress of a measured kind is taken from the state of the game, so adding to it is
    // refused, as is the unknown index 30. The empty record is checked last because the refused
    // calls must not have written to it.
    EXPECT_FALSE(dm().AddAchieveValue(defAchieveIndex::CatTower_Floor, 1)) << "a measured kind";
    EXPECT_FALSE(dm().AddAchieveValue(30, 1));
    EXPECT_EQ(Achievements::EmptyValue, (Achievements::Record{0, 0}));
}

TEST_F(Quests, TheTenthFrogAndTheRecipeCount) {
    // 9 + 1 reaches ten and reports once. The eleventh frog is past the mark and reports nothing.
    dm().AddAchieveValue(defAchieveIndex::Frog, 9);
    dm().AddAchieveValue(defAchieveIndex::Frog, 1);
    dm().AddAchieveValue(defAchieveIndex::Frog, 1);
    EXPECT_EQ(Count("frog"), 1);
    for (int i = 0; i < 7; ++i)
        game().ltRecipeData.push_back(std::make_shared<RecipeData>());
    // The amount passed is 1, but the progress becomes 7, the number of recipes held.
    dm().AddAchieveValue(defAchieveIndex::RecipeUnlock, 1);
    EXPECT_EQ(dm().GetAchieveData(defAchieveIndex::RecipeUnlock)[1], 7);

    game().ltPropData.push_back(std::make_shared<PropData>(PropData{1, 1}));
    game().ltPropData.push_back(std::make_shared<PropData>(PropData{2, 1}));
    EXPECT_TRUE(dm().SetAchieveValue(defAchieveIndex::TowerProp_Kinds));
    // With one kind left the measured value is 1, below the stored 2, so the record is kept and
    // the call answers false.
    game().ltPropData.pop_back();
    EXPECT_FALSE(dm().SetAchieveValue(defAchieveIndex::TowerProp_Kinds)) << "progress never goes down";
    EXPECT_EQ(dm().GetAchieveData(defAchieveIndex::TowerProp_Kinds)[1], 2);
    // Recipes and props were changed directly in memory above, so both have to be saved before
    // memory is compared with the stored slot.
    dm().SaveRecipeData();
    dm().SavePropData();
    ExpectSlotMatchesMemory();
}

TEST_F(Quests, DailyMissionsStopAtTheTargetAndAreClaimedOnce) {
    // The gain of 100 is cut to the target of 30. A further gain would change nothing and answers
    // false.
    EXPECT_TRUE(dm().AddMissionValue(defMissionIndex::SellFood, 100));
    EXPECT_EQ(dm().GetMissionData(0), (Missions::Record{0, 30}));
    EXPECT_FALSE(dm().AddMissionValue(defMissionIndex::SellFood, 1));
    EXPECT_TRUE(dm().CheckMissionAll());
    EXPECT_TRUE(dm().MissionLevelUp(0));
    EXPECT_FALSE(dm().MissionLevelUp(0));
    EXPECT_FALSE(dm().AddMissionValue(defMissionIndex::SellFood, 1)) << "claimed for the day";
    ExpectSlotMatchesMemory();

    // Without the places of the other missions, the sell and photo missions are the whole board.
    EXPECT_FALSE(dm().CheckMissionAll());
    // Finishing and claiming the photo mission leaves both missions of this board claimed, and
    // that is what makes the all-clear card ready.
    dm().AddMissionValue(defMissionIndex::CaptureMission, 1);
    EXPECT_TRUE(dm().MissionLevelUp(1));
    EXPECT_TRUE(dm().CheckMissionAll()) << "the all-clear card waits";
    // Counting the card itself settles it, so nothing is left waiting afterwards.
    EXPECT_TRUE(dm().AddMissionValue(defMissionIndex::AllClear, 1));
    EXPECT_FALSE(dm().CheckMissionAll());

    dm().ResetDailyMission();
    EXPECT_TRUE(game().missionData.empty());
    // Reading a mission with no record gives zeros.
    EXPECT_EQ(dm().GetMissionData(0), (Missions::Record{0, 0}));
    ExpectSlotMatchesMemory();
}

TEST_F(Quests, TheDailyDrawTakesThreeRowsOfTheSheet) {
    dm().ResetDailyReward();
    ASSERT_EQ(game().dailyReward.size(), 3u);
    for (int index : game().dailyReward)
        EXPECT_NE(AssetManager::Instance().asset_dailyReward.list.Find(index), nullptr);
    // The drawn rows have to be stored as well, or a restart would lose them.
    ExpectSlotMatchesMemory();
}

} // namespace

namespace {

TEST_F(Quests, TheWeekTurnsOnMonday) {
    // The next turn is the first Monday strictly after the given time. Sunday the 7th at 23:00
    // gives the 8th, while Monday the 8th at hour 0 already belongs to the new week and gives the
    // 15th.
    struct Case {
        DateTime at, next;
    } cases[] = {
        {DateTime::FromParts(2027, 3, 3, 10), DateTime::FromParts(2027, 3, 8)}, // a Wednesday
        {DateTime::FromParts(2027, 3, 8, 0), DateTime::FromParts(2027, 3, 15)}, // a Monday
        {DateTime::FromParts(2027, 3, 7, 23), DateTime::FromParts(2027, 3, 8)}, // a Sunday
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataManager::GetNextWeekTime(c.at), c.next);
    // The week of that Saturday ended on Monday, 1 March, which the clock has reached, so the
    // login counts as the first of a new week. That call also stores the new time, which is why
    // the second one answers false.
    game().lastloginTime = DateTime::FromParts(2027, 2, 27, 12); // the Saturday before the clock's Monday
    EXPECT_TRUE(dm().SetLoginTime());
    EXPECT_FALSE(dm().SetLoginTime()) << "the same week";
    ExpectSlotMatchesMemory();
}

} // namespace
