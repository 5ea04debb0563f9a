// The bingo board's own rules on the screen: which cells a roll may draw, which round rewards the
// lines it completes pay, and where the round-reward list stands after a full board was cleared.
#include "collections/BingoBoards.h"
#include "collections/SeasonEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/AssetManager.h"
#include "support/FreshTownTest.h"
#include "ui/events/UI_BingoBoard.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

constexpr int PerLineSeason = 20, PerBoardSeason = 505;

class BingoBoardTest : public FreshTownTest {
protected:
    UI_BingoBoard& Open(int seasonIndex, int seasonType) {
        EventData& season = SeasonEvents::Instance().GetSeasonEvent();
        season._index = seasonIndex;
        season._type = seasonType;
        season._isActive = true;
        board = GameObject::Create("bingo")->AddComponent<UI_BingoBoard>();
        Engine::Frame(0);
        board->OnStartUI();
        return *board;
    }
    static void Mark(std::initializer_list<int> cells) {
        for (int cell : cells)
            BingoBoards::Instance().AddBingoCell(cell);
    }
    // The position in the season's round-reward list of a row handed out.
    int PositionOf(const Entity_DiceBoard::Param* row) const {
        const auto& list = board->roundRewardList;
        return int(std::find(list.begin(), list.end(), row) - list.begin());
    }
    UI_BingoBoard* board = nullptr;
};

TEST_F(BingoBoardTest, EachNewLinePaysTheNextRoundRewardAndAFullBoardPaysItsOwn) {
    struct Case {
        int season, type, resets, before, after;
        std::vector<int> positions;
    } cases[] = {
        {PerLineSeason, 7, 0, 0, 0, {}},
        {PerLineSeason, 7, 0, 0, 2, {0, 1}}, // a cell on a row and a diagonal: two rewards in order
        {PerLineSeason, 7, 0, 8, 10, {8, 9}},
        {PerLineSeason, 7, 1, 0, 1, {10}}, // the second board goes on past the first ten
        {PerLineSeason, 7, 3, 4, 5, {10}}, // far past the list: the repeated reward
        {PerBoardSeason, 9, 0, 7, 9, {}},  // only the tenth line pays
        {PerBoardSeason, 9, 1, 8, 10, {1}},
        {PerBoardSeason, 9, 9, 9, 10, {2}}, // more boards than rewards: the repeated reward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.season << " resets " << c.resets << " lines " << c.before << "-" << c.after);
        UI_BingoBoard& bingo = Open(c.season, c.type);
        BingoBoards::Instance().SetBingoResetCount(c.resets);
        std::vector<int> positions;
        for (const Entity_DiceBoard::Param* row : bingo.LineRewards(c.before, c.after))
            positions.push_back(PositionOf(row));
        EXPECT_EQ(positions, c.positions);
    }
}

TEST_F(BingoBoardTest, TwentyRollsMayDrawAMarkedCellAndLaterOnlyUnmarkedOnes) {
    UI_BingoBoard& bingo = Open(PerLineSeason, 7);
    Mark({1, 2, 3, 4, 7});
    EXPECT_EQ(bingo.Candidates(0).size(), 16u);
    EXPECT_EQ(bingo.Candidates(19).size(), 16u);
    const auto later = bingo.Candidates(20);
    ASSERT_EQ(later.size(), 11u);
    for (const Entity_DiceBoard::Param* cell : later)
        EXPECT_FALSE(BingoBoards::Instance().CheckBingoCell(cell->index, true)) << cell->index;
}

TEST_F(BingoBoardTest, AFullBoardIsClearedAtOpeningAndTheListMovesOnByItsLines) {
    Open(PerLineSeason, 7);
    Mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    BingoBoards::Instance().SetBingoLine(10);
    BingoBoards::Instance().SetBingoRound(24, false);

    UI_BingoBoard& bingo = Open(PerLineSeason, 7);
    EXPECT_EQ(BingoBoards::Instance().GetBingoResetCount(), 1);
    EXPECT_EQ(BingoBoards::Instance().GetBingoRound(), 0);
    EXPECT_TRUE(SeasonEvents::Instance().GetSeasonEvent()._rewardComplete_pass.empty());
    // The stored count of credited lines stays at ten; the list stands on the new board's first line.
    EXPECT_EQ(bingo.ShowIndex(), 10);
    Mark({1, 2, 3, 4});
    EXPECT_EQ(bingo.ShowIndex(), 11);
}

} // namespace
