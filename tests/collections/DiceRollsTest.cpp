// A throw of the dice board: where it takes the cat, what it wins where it lands and on passing the
// start, and what is stored once the throw has been shown.
#include "collections/DiceRolls.h"
#include "EventsFixture.h"
#include "collections/DiceBoards.h"

using namespace mb;
using namespace mb::test;

namespace {

// The fixture's dice season: square k pays 100 + k gems (square 7 is blank), the laps 201 and 202,
// every later lap the first repeat row's 299.
constexpr int Season = 40;

// Keeps the order of the rows, since the tests also check which prize comes first. Each row is
// dereferenced, so the list must hold no null.
std::vector<int> Values(const std::vector<const Entity_DiceBoard::Param*>& rows) {
    std::vector<int> values;
    for (const auto* row : rows)
        values.push_back(row->rewardValue);
    return values;
}

class DiceRollsTest : public EventsTest {};

TEST_F(DiceRollsTest, AThrowWalksItsFaceAndWinsWhereItLands) {
    struct Case {
        int from, face, target;
        bool lap;
        std::vector<int> walk, won;
        const char* what;
    };
    // The board has 16 squares, 0 to 15, and the target is from plus face, wrapped at 16: 12 + 6 =
    // 18 gives square 2 with a lap. The walk lists the squares between start and target, one fewer
    // than the face. Passing square 0 pays the lap's row but not the square's own 100, which is
    // won by landing there. The landing prize comes before the lap's.
    const Case cases[] = {
        {0, 3, 3, false, {1, 2}, {103}, "from the start"},
        {10,
         6,
         0,
         true,
         {11, 12, 13, 14, 15},
         {100, 201},
         "past the start: the start's prize, then the lap's"},
        {15, 1, 0, true, {}, {100, 201}, "a one from the last square laps with no walk"},
        {12, 6, 2, true, {13, 14, 15, 0, 1}, {102, 201}, "the walk runs on over the start"},
        {4, 3, 7, false, {5, 6}, {}, "a blank square wins nothing"},
    };
    for (const Case& c : cases) {
        const DiceRoll roll = DiceRolls::Plan(Season, c.from, c.face, 0);
        EXPECT_EQ(roll.target, c.target) << c.what;
        EXPECT_EQ(roll.lap, c.lap) << c.what;
        EXPECT_EQ(roll.walk, c.walk) << c.what;
        EXPECT_EQ(Values(roll.rewards), c.won) << c.what;
    }
}

TEST_F(DiceRollsTest, LapsPastTheListPayTheFirstRepeatRow) {
    EXPECT_EQ(Values(DiceRolls::RoundRewards(Season)), (std::vector<int>{201, 202, 299}));
    // The round is the number of laps already finished, so round 1 pays the second lap row, 202,
    // and rounds 2 and 9 are past the list and pay 299. A one from square 15 lands on the start,
    // hence the 100 in front.
    for (auto [round, lap] : {std::pair{1, 202}, {2, 299}, {9, 299}})
        EXPECT_EQ(Values(DiceRolls::Plan(Season, 15, 1, round).rewards), (std::vector<int>{100, lap}))
            << "after " << round << " laps";
    EXPECT_TRUE(DiceRolls::RoundRewards(Season + 1).empty());
    // With no lap rows at all there is nothing to repeat, so the answer is null and a caller has
    // to check for it.
    EXPECT_EQ(DiceRolls::LapReward({}, 0), nullptr);
}

TEST_F(DiceRollsTest, AShownThrowStoresTheSquareTheFaceAndTheLap) {
    DiceRolls::Move(DiceRolls::Plan(Season, 14, 3, 0));
    EXPECT_TRUE(game().seasonEvent._rewardComplete_normal.empty())
        << "nothing stored outside the dice season";

    // The same throw is moved again once the season runs, so the season is the one thing that
    // differs from the refused store above.
    StartSeason(Season, DiceBoards::DiceSeason);
    DiceBoards& board = DiceBoards::Instance();
    // 14 + 3 = 17 wraps to square 1 and counts one lap, taking the stored round from 0 to 1.
    DiceRolls::Move(DiceRolls::Plan(Season, 14, 3, 0));
    EXPECT_EQ(board.GetDiceSlotNum(), 1);
    EXPECT_EQ(board.GetDiceRollNum(), 3);
    EXPECT_EQ(board.GetDiceRound(), 1);
    DiceRolls::Move(DiceRolls::Plan(Season, 1, 2, board.GetDiceRound()));
    EXPECT_EQ(board.GetDiceSlotNum(), 3);
    EXPECT_EQ(board.GetDiceRound(), 1) << "no lap";
    ExpectSlotMatchesMemory();
}

TEST_F(DiceRollsTest, TheDieShowsEveryFaceAndNoOther) {
    // Indexed by the face itself, so slot 0 stays unused. The two ASSERTs leave the test before a
    // face out of range could index the vector.
    std::vector<int> seen(DiceRolls::Faces + 2, 0);
    for (int i = 0; i < 600; ++i) {
        const int face = DiceRolls::Throw();
        ASSERT_GE(face, 1);
        ASSERT_LE(face, DiceRolls::Faces);
        ++seen[size_t(face)];
    }
    // If there are six faces, 600 throws give about 100 of each, so a floor of 50 leaves wide room
    // for chance.
    for (int face = 1; face <= DiceRolls::Faces; ++face)
        EXPECT_GT(seen[size_t(face)], 50) << "face " << face;
}

} // namespace
