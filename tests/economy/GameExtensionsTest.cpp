// The shared id mappings, date windows and day boundaries.
#include "EconomyFixture.h"

#include "foundation/GameExtensions.h"

using namespace mb;
using namespace mb::test;

namespace {

// Needs the fixture for its fixed clock and popup log, although much of what it checks is plain
// mapping.
class Extensions : public EconomyTest {};

TEST_F(Extensions, RewardTypesMapToTheirCurrenciesAndItems) {
    // In the table -1 means that no mapping exists. Reward type 100 has neither a money type nor a
    // subtype, while 16 has subtype 6 and no money type.
    struct Case {
        int rewardType, moneyType, subType;
    } cases[] = {{1, 1, -1},       {4, 4, -1},     {98, 11, -1},    {99, 6, -1},
                 {100, -1, -1},    {102, 102, -1}, {1303, -1, -1},  {1507, 1507, -1},
                 {4000, 4000, -1}, {4100, 7, -1},  {44444, 10, -1}, {16, -1, 6},
                 {19, -1, 5},      {33, -1, 32},   {202, -1, 201},  {20, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameExtensions::MoneyType(c.rewardType), c.moneyType) << c.rewardType;
        // IsMoneyType has to agree with MoneyType: it is true exactly when the mapping is not -1.
        // The reward type is printed so that a failing row can be found.
        EXPECT_EQ(GameExtensions::IsMoneyType(c.rewardType), c.moneyType != -1) << c.rewardType;
        EXPECT_EQ(GameExtensions::GetSubRewardType(c.rewardType), c.subType) << c.rewardType;
    }
    EXPECT_EQ(GameExtensions::GetLimitedChangeCatType(1501), 27);
    EXPECT_EQ(GameExtensions::GetLimitedChangeCatType(1507), 51);
    // An id just below the first known one gives 0 instead of a neighbour's cat.
    EXPECT_EQ(GameExtensions::GetLimitedChangeCatType(1500), 0);
    EXPECT_EQ(GameExtensions::ConvertWorkIndex(116), 108);
    EXPECT_TRUE(GameExtensions::IsAddableType(21));
    EXPECT_FALSE(GameExtensions::IsAddableType(22));
    // Values outside the known range give empty text. They must not report a fault either, since
    // TearDown would fail the test for it.
    EXPECT_EQ(GameExtensions::MonthText(13), "");
    EXPECT_EQ(GameExtensions::LanguageKey(-1), "");
    EXPECT_EQ(GameExtensions::LanguageKey(101), "Arab");
    EXPECT_EQ(GameExtensions::LanguageText(17), "");
}

TEST_F(Extensions, EventGoodsAreLimited) {
    // Both arguments matter: with 6 first, a second value of 10 passes while 7 and 99 do not.
    EXPECT_TRUE(GameExtensions::CheckLimited(6, 10));
    EXPECT_FALSE(GameExtensions::CheckLimited(6, 7));
    EXPECT_FALSE(GameExtensions::CheckLimited(6, 99));
    EXPECT_TRUE(GameExtensions::CheckLimited(14, 0));
    EXPECT_FALSE(GameExtensions::CheckLimited(7, 1));
}

TEST_F(Extensions, WindowsIncludeBothEndsAndTheNextDayKeepsTheFraction) {
    DateTime end = DateTime::FromParts(2024, 1, 31);
    // The end date is also passed as the moment being tested, which shows that the last instant
    // still counts. Midnight of the following day is outside.
    EXPECT_TRUE(GameExtensions::IsActiveDate(DateTime::FromParts(2024, 1, 1), end, end));
    EXPECT_FALSE(
        GameExtensions::IsActiveDate(DateTime::FromParts(2024, 1, 1), end, DateTime::FromParts(2024, 2, 1)));
    // Three quarters of a second past 23:59:59 on 5 March. The next day starts at 00:00:00.75 on
    // the 6th: hours, minutes and seconds are cleared, but the fraction stays.
    DateTime late = DateTime::FromParts(2024, 3, 5, 23, 59, 59).AddSeconds(0.75);
    DateTime next = DateTime::FromParts(2024, 3, 6).AddSeconds(0.75);
    EXPECT_EQ(GameExtensions::GetNextTime(late, late, 1), next);
    // The first time is 7 March and the second 5 March. Counting from the earlier one gives the
    // 6th again, where the later one would give the 8th.
    EXPECT_EQ(GameExtensions::GetNextTime(late.AddDays(2), late, 1), next) << "the earlier time counts";
    // Reads the game clock, which stands at 10:00 on 1 March 2027, and lands on the following
    // midnight.
    EXPECT_EQ(GameExtensions::GetTomorrowTime(), DateTime::FromParts(2027, 3, 2));
}

TEST_F(Extensions, AShortCurrencyShowsItsToastAndAnUnknownOneNothing) {
    GameExtensions::GetShortGoodsPopup(1, true, "100");
    GameExtensions::GetShortGoodsPopup(5, false, "");
    // Comparing the whole list also proves that type 5 added nothing. The cost "100" is absent
    // because the recorder does not log it.
    EXPECT_EQ(record.lines, (std::vector<std::string>{"toast Not enough gold"}));
}

} // namespace
