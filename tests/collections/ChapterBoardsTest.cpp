// The chapter season: chapters unlocked in turn for currency, missions counted only in unlocked
// chapters, the all-clear that clears a chapter, and board rewards taken once whatever becomes of
// the reward afterwards.
#include "CollectionsFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

// Starts each test in season 23 with enough cats for plays to count. StartSeason can be called
// again inside a test to move to another season without restarting the process.
class ChapterBoardsTest : public CollectionsTest {
protected:
    void SetUp() override {
        CollectionsTest::SetUp();
        // Play counts into the season's missions only with the season's three cats.
        for (int i = 0; i < SeasonEvents::MinimumCats; ++i)
            dm().AddUnitData(0, -1, false);
        dm().SaveUnitData();
        StartSeason(23);
    }
    void StartSeason(int index) {
        // The initialisation comes first because the index, type and active flag below are written
        // over whatever it leaves.
        dm().InitSeasonEvent_All(true);
        EventData& season = game().seasonEvent;
        season._index = index;
        season._type = SeasonEvents::ChapterSeason;
        season._isActive = true;
        // The fields above are set straight in memory, so they must be saved here for the later
        // slot comparison to hold.
        dm().SaveSeasonEvent();
    }
    void Crane(int plays) {
        for (int i = 0; i < plays; ++i)
            dm().AddChapterMissionValue(ChapterMissionType::Crane, 1);
    }
};

TEST_F(ChapterBoardsTest, ChaptersUnlockInTurnAndOnlyTheirMissionsCount) {
    // This getter also changes state: asking for the unlocked chapter is what unlocks chapter one,
    // so it has to come before any play is counted.
    EXPECT_EQ(dm().GetUnlockChapterBoard(), 1) << "the first check unlocks chapter one";
    EXPECT_EQ(dm().ChapterMission_MaxChapter(), 3);
    ExpectSlotMatchesMemory();

    EXPECT_FALSE(dm().CanUnlockChapterBoard(3)) << "two chapters ahead";
    EXPECT_FALSE(dm().CanUnlockChapterBoard(2)) << "no currency yet";
    // Five plays against a target of 3 leave the record at {0, 3}. The first number rises with a
    // claim, the second is the progress.
    Crane(5);
    EXPECT_EQ(dm().GetChapterMissionData(10), (ChapterBoards::Record{0, 3})) << "never past the target";
    EXPECT_EQ(dm().GetChapterMissionData(20), (ChapterBoards::Record{0, 0})) << "chapter two is locked";

    // Chapter two costs 100 here: 150 drops to 50, and the remaining 50 is then too little for
    // chapter three.
    game().seasonEvent._unlockValue = 150;
    dm().SetUnlockChapterBoard(2);
    EXPECT_EQ(dm().GetUnlockChapterBoard(), 2);
    EXPECT_EQ(game().seasonEvent._unlockValue, 50);
    dm().SetUnlockChapterBoard(3);
    EXPECT_EQ(dm().GetUnlockChapterBoard(), 2) << "short of currency: nothing changes";
    // The five earlier plays are not credited to chapter two afterwards. Mission 20 starts
    // counting from this play, so it reads 1 and not 6.
    Crane(1);
    EXPECT_EQ(dm().GetChapterMissionData(20), (ChapterBoards::Record{0, 1}));
    ExpectSlotMatchesMemory();

    // Taken before the claims so the total can be checked at the end: the three successful claims
    // add 5 + 5 + 20 = 30, and the refused ones add nothing.
    int gem = game().gem;
    EXPECT_TRUE(dm().ChapterMissionLevelUp(10, true));
    EXPECT_FALSE(dm().ChapterMissionLevelUp(10, true)) << "claimed once only";
    Crane(1);
    EXPECT_EQ(dm().GetChapterMissionData(10), (ChapterBoards::Record{1, 3}))
        << "a claimed mission gains nothing";
    EXPECT_EQ(dm().GetChapterMissionData(20), (ChapterBoards::Record{0, 2}));
    EXPECT_FALSE(dm().ChapterMissionLevelUp(12, false)) << "the all-clear waits for the sale mission";
    EXPECT_FALSE(dm().IsClearChapterBoard(1));
    // The sales go through the general season counter rather than AddChapterMissionValue, which
    // checks that it also reaches the chapter missions. Two sales are enough for mission 11.
    for (int sold = 0; sold < 2; ++sold)
        dm().CountRunningSeasonMission(int(ChapterMissionType::SellFood), SeasonMissions::None,
                                       SeasonMissions::None);
    EXPECT_TRUE(dm().ChapterMissionLevelUp(11, true));
    // The count is 2 for missions 10 and 11, taken before the all-clear, mission 12, is claimed.
    EXPECT_EQ(dm().GetClearChapterMissionCount(1), 2);
    EXPECT_TRUE(dm().ChapterMissionLevelUp(12, true)) << "two of two, whatever its own target";
    EXPECT_TRUE(dm().IsClearChapterBoard(1));
    EXPECT_EQ(game().gem, gem + 5 + 5 + 20);
    ExpectSlotMatchesMemory();
}

TEST_F(ChapterBoardsTest, ABoardRewardIsTakenOnceEvenWhenThePieceLeavesTheStock) {
    dm().CheckSeasonMissionData(12);
    EXPECT_FALSE(dm().CanRewardChapterBoard(1)) << "not cleared";
    // Both ordinary missions are written as already claimed, {1, target}, so the all-clear can be
    // claimed without playing them through.
    game().seasonMissionData[10] = {1, 3};
    game().seasonMissionData[11] = {1, 2};
    EXPECT_TRUE(dm().ChapterMissionLevelUp(12, true));
    ASSERT_TRUE(dm().CanRewardChapterBoard(1));
    dm().RewardChapterBoard(1);
    EXPECT_TRUE(dm().IsOwnItem(defRewardType::FURNITURE, 7, -1));
    EXPECT_TRUE(dm().AlreadyRewardChapterBoard(1));

    // The piece is placed or sold: the reward stays taken.
    game().ltFurniture.clear();
    // The stock was emptied directly in memory, so it is saved here or the slot comparison below
    // would report the furniture.
    dm().SaveFurniture();
    EXPECT_FALSE(dm().CanRewardChapterBoard(1));
    dm().RewardChapterBoard(1);
    EXPECT_TRUE(game().ltFurniture.empty());
    // Two calls to RewardChapterBoard leave chapter 1 in the list once. This list, not the stock,
    // is what keeps the reward taken after the piece is gone.
    EXPECT_EQ(game().seasonEvent._rewardComplete_pass, (std::vector<int>{1}));
    ExpectSlotMatchesMemory();

    // A piece already owned counts as taken before any claim; a chapter without a reward row too.
    dm().GetReward(defRewardType::FURNITURE, 7, false, "", false, false);
    // With the claim list empty, a true answer for chapter 1 can come only from owning piece 7.
    // Chapter 2 shows the opposite case, neither claimed nor owned.
    game().seasonEvent._rewardComplete_pass.clear();
    EXPECT_TRUE(dm().AlreadyRewardChapterBoard(1));
    EXPECT_TRUE(dm().AlreadyRewardChapterBoard(3));
    EXPECT_FALSE(dm().AlreadyRewardChapterBoard(2));
}

TEST_F(ChapterBoardsTest, ALaterChapterSeasonOfTheSameRunHasItsOwnLastChapter) {
    EXPECT_EQ(dm().GetUnlockChapterBoard(), 1);
    EXPECT_EQ(dm().ChapterMission_MaxChapter(), 3);
    // The second season starts in the same process. A last chapter remembered from season 23 would
    // still give 3 here instead of 9.
    StartSeason(24);
    EXPECT_EQ(dm().GetUnlockChapterBoard(), 1);
    EXPECT_EQ(dm().ChapterMission_MaxChapter(), 9);

    game().seasonEvent._isActive = false;
    // Only the active flag changes. Every query must then give its inactive answer: chapter 0,
    // reward counted as taken, and plays refused.
    EXPECT_EQ(dm().GetUnlockChapterBoard(), 0) << "outside the season";
    EXPECT_TRUE(dm().AlreadyRewardChapterBoard(1));
    EXPECT_FALSE(dm().AddChapterMissionValue(ChapterMissionType::Crane, 1));
    EXPECT_EQ(dm().GetChapterMissionData(10), (ChapterBoards::Record{0, 0}));
}

} // namespace
