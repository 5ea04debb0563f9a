// What a cat's gift holds: the running event's rewards first (its first row for the first gift,
// each row once), then the gift table, where a limited row comes only on server time and never
// once owned.
#include "collections/CatGifts.h"
#include "EventsFixture.h"

using namespace mb;
using namespace mb::test;

namespace {

constexpr int CatGiftSeason = 40;
constexpr int GoldRow = 1, LimitedGemRow = 2, SmallGoldRow = 3;
constexpr int LimitedDataIndex = 7;

class CatGiftsTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        Singleton<BALANCE>::Instance().CatGift_Chance = 100;
    }
    static void RunSeason(int index) {
        EventData& event = dm().GetSeasonEvent();
        event._index = index;
        event._isActive = true;
    }
};

TEST_F(CatGiftsTest, AnEventGivesItsFirstRowFirstThenEachRowOnceThenTheTable) {
    RunSeason(CatGiftSeason);
    std::vector<int> gems;
    for (int gift = 0; gift < 2; ++gift) {
        std::optional<CatGifts::Gift> given = CatGifts::Open();
        ASSERT_TRUE(given);
        EXPECT_EQ(given->rewardType, defRewardType::GEM);
        gems.push_back(given->rewardValue);
    }
    EXPECT_EQ(gems, (std::vector<int>{10, 20})) << "the first gift is the event's first row";
    EXPECT_EQ(dm().GetSeasonEvent()._rewardComplete_normal, (std::vector<int>{401, 402}));
    // With every row given, the gift comes from the table, which always writes its amount.
    std::optional<CatGifts::Gift> table = CatGifts::Open();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->forceAmount);
    EXPECT_EQ(dm().GetSeasonEvent()._rewardComplete_normal.size(), 2u);
    ExpectSlotMatchesMemory();
}

TEST_F(CatGiftsTest, ALimitedRowComesOnlyOnServerTimeAndOnlyUntilOwned) {
    // A draw reaching 999 lets every row take part; 0 only a row with a share of 1000.
    EXPECT_EQ(CatGifts::TableCandidates(0), (std::vector<int>{GoldRow}));
    EXPECT_EQ(CatGifts::TableCandidates(999), (std::vector<int>{GoldRow, LimitedGemRow, SmallGoldRow}));
    UnbiasedTime::Instance().thisIsServerTime = false;
    EXPECT_EQ(CatGifts::TableCandidates(999), (std::vector<int>{GoldRow, SmallGoldRow}));
    UnbiasedTime::Instance().thisIsServerTime = true;
    dm().AddCatgiftReward(LimitedDataIndex);
    EXPECT_EQ(CatGifts::TableCandidates(999), (std::vector<int>{GoldRow, SmallGoldRow}))
        << "a money gift once received is owned";
}

TEST_F(CatGiftsTest, AMoneyLimitedGiftIsDrawnAtMostOnceAndRecorded) {
    EXPECT_EQ(CatGifts::RemainLimitedCatGiftItemCount(), 1);
    int limited = 0;
    for (int i = 0; i < 40; ++i) {
        std::optional<CatGifts::Gift> gift = CatGifts::Open();
        ASSERT_TRUE(gift);
        if (gift->rewardType == defRewardType::GEM) ++limited;
    }
    EXPECT_EQ(limited, 1) << "drawn once in 40 gifts, then owned";
    EXPECT_EQ(CatGifts::RemainLimitedCatGiftItemCount(), 0)
        << "the guide's dot goes with the last limited gift";
    const auto& recorded = game().ltCatgiftData;
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), LimitedDataIndex), 1);
    ExpectSlotMatchesMemory();
}

} // namespace
