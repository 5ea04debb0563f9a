// The board guides' reward slots: which of the season's round rewards they show, and the mark of
// the reward that stands for every round past the others.
#include "support/FreshTownTest.h"
#include "ui/events/SeasonEventGuide_Active.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

using Guide = SeasonEventGuide_Active;

class BoardGuidesTest : public FreshTownTest {};

std::vector<Guide::SlotReward> Rows(int count) {
    std::vector<Guide::SlotReward> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({i, 3, i});
    rows.back().number = -1;
    return rows;
}

std::vector<int> Numbers(const std::vector<Guide::SlotReward>& shown) {
    std::vector<int> numbers;
    for (const auto& slot : shown)
        numbers.push_back(slot.number);
    return numbers;
}

TEST_F(BoardGuidesTest, TheSlotsShowTheFirstOrTheLastRewards) {
    struct Case {
        int rows;
        size_t slots;
        Guide::SlotType from;
        std::vector<int> numbers;
    } cases[] = {
        {12, 5, Guide::SlotType::End, {8, 9, 10, 11, -1}},
        {12, 5, Guide::SlotType::Start, {1, 2, 3, 4, 5}},
        {3, 5, Guide::SlotType::End, {1, 2, -1}}, // the surplus slots stay hidden
        {5, 5, Guide::SlotType::End, {1, 2, 3, 4, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbers(Guide::Shown(Rows(c.rows), c.slots, c.from)), c.numbers) << c.rows << " rows";
}

TEST_F(BoardGuidesTest, ABoardSeasonsRewardsEndWithItsRepeatedOneAndOtherKindsHaveNone) {
    constexpr int PerLineBingo = 7, Wheel = 4;
    const auto bingo = Guide::RoundRewards(PerLineBingo, 20);
    ASSERT_EQ(bingo.size(), 11u);
    EXPECT_EQ(bingo.front().number, 1);
    EXPECT_EQ(bingo[9].number, 10);
    EXPECT_EQ(bingo.back().number, -1);
    EXPECT_TRUE(Guide::RoundRewards(Wheel, 8).empty());
}

} // namespace
