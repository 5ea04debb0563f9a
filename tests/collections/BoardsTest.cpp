// The season's board games: the dice board, bingo and the step prize box, each through a whole
// round, answering nothing outside its own season, and every change stored.
#include "EventsFixture.h"

#include <limits>

using namespace mb;
using namespace mb::test;

namespace {

class BoardsTest : public EventsTest {
protected:
    // Marks the numbers in the order given; a number already on the board is not added again.
    void Mark(std::initializer_list<int> numbers) {
        for (int n : numbers)
            dm().AddBingoCell(n);
    }
};

TEST_F(BoardsTest, EachBoardAnswersNothingOutsideItsSeason) {
    StartSeason(22, SeasonEvents::MissionSeason);
    EXPECT_FALSE(dm().CheckDiceInfo());
    EXPECT_FALSE(dm().SetDiceRound(1));
    EXPECT_FALSE(dm().SetBingoLine(1));
    EXPECT_FALSE(dm().SetStepGachaRound(1));
    dm().AddBingoCell(3);
    dm().AddStepGachaRewardCount(1);
    // One sum covers three getters, all of which answer 0 outside their own season.
    EXPECT_EQ(dm().GetDiceSlotNum() + dm().GetBingoRound() + dm().GetStepGacha_Step(), 0);
    EXPECT_EQ(dm().MaxGachaStep(), 0);
    EXPECT_EQ(dm().StepGachaRewardCount(1), std::numeric_limits<int>::max()) << "every prize drawn out";
    EXPECT_FALSE(dm().CheckBingoCell(3, true));
    // The boards share these two lists: the dice board lays its three numbers in the normal one,
    // while bingo marks and step prize counts go in the pass one. A call outside the season must
    // therefore leave both empty, or it would spoil the running event's record.
    EXPECT_TRUE(game().seasonEvent._rewardComplete_normal.empty()) << "no slots laid out";
    EXPECT_TRUE(game().seasonEvent._rewardComplete_pass.empty());

    StartSeason(18, DiceBoards::DiceSeason);
    // The season's number and kind still fit; the active flag alone makes the check refuse.
    game().seasonEvent._isActive = false;
    EXPECT_FALSE(dm().CheckDiceInfo()) << "an ended dice season";
}

TEST_F(BoardsTest, TheDiceBoardGoesRoundAndItsLapsNeverFall) {
    StartSeason(18, DiceBoards::DiceSeason);
    EXPECT_TRUE(dm().CheckDiceInfo());
    // The first check lays out three zeros, the places for the lap, the square and the last roll.
    EXPECT_EQ(game().seasonEvent._rewardComplete_normal, (std::vector<int>{0, 0, 0}));
    ExpectSlotMatchesMemory();
    // Rolls of 5, 6 and 4 on a 14-square board: the third completes a lap.
    int square = 0;
    // The caller works out the square and the laps: 0 + 5 = 5, 5 + 6 = 11, 11 + 4 = 15. As 15
    // reaches 14, the lap rises to 1 and the square stored is 15 % 14 = 1.
    for (int roll : {5, 6, 4}) {
        EXPECT_TRUE(dm().SetDiceRollNum(roll));
        int next = square + roll;
        if (next >= 14) EXPECT_TRUE(dm().SetDiceRound(dm().GetDiceRound() + 1));
        square = next % 14;
        EXPECT_TRUE(dm().SetDiceSlotNum(square));
    }
    EXPECT_EQ(dm().GetDiceRound(), 1);
    EXPECT_EQ(dm().GetDiceSlotNum(), 1);
    EXPECT_EQ(dm().GetDiceRollNum(), 4);
    EXPECT_FALSE(dm().SetDiceRound(0)) << "a lap is never taken back";
    EXPECT_TRUE(dm().SetDiceRound(1)) << "the same lap count is accepted";
    EXPECT_EQ(dm().GetDiceRound(), 1);
    ExpectSlotMatchesMemory();
}

TEST_F(BoardsTest, ABingoBoardIsPlayedToItsTenLinesAndClearedForTheNext) {
    StartSeason(995, BingoBoards::BingoSeason);
    EXPECT_EQ(dm().CaculateBingoLine(), 0);
    EXPECT_FALSE(dm().GetBingoLine_H(1));

    dm().AddBingoCell(6);
    dm().AddBingoCell(6);
    EXPECT_EQ(game().seasonEvent._rewardComplete_pass, (std::vector<int>{6})) << "marked once";
    EXPECT_EQ(dm().GetBingoRollNum(), 6);
    // The cells run 1 to 4 in the first row, 5 to 8 in the second and so on, so 1, 11 and 16 join
    // the 6 already marked to fill a diagonal.
    Mark({1, 11, 16});
    EXPECT_EQ(dm().CaculateBingoLine(), 1) << "the falling diagonal";
    // Diagonals are numbered from 0, unlike rows and columns, which start at 1.
    EXPECT_TRUE(dm().GetBingoLine_C(0));
    EXPECT_FALSE(dm().GetBingoLine_C(1));
    EXPECT_FALSE(dm().GetBingoLine_C(2)) << "only two diagonals";
    // With the 1 already marked these fill row 1; 8 and 12 below then join 4 and 16 to fill column
    // 4.
    Mark({2, 3, 4});
    EXPECT_EQ(dm().CaculateBingoLine(), 2);
    EXPECT_TRUE(dm().GetBingoLine_H(1));
    EXPECT_FALSE(dm().GetBingoLine_H(0)) << "rows are numbered from 1";
    Mark({8, 12});
    EXPECT_EQ(dm().CaculateBingoLine(), 3);
    EXPECT_TRUE(dm().GetBingoLine_V(4));

    // The screen's draw: mark, count the lines, credit them, count the round.
    int round = 0;
    // Nine of these numbers are marked already, and the line count stays at 3 for the first few,
    // so SetBingoLine has to accept an unchanged count as well as a higher one.
    for (int n = 1; n <= MAX::BINGO_ALLCELL; ++n) {
        dm().AddBingoCell(n);
        EXPECT_TRUE(dm().SetBingoLine(dm().CaculateBingoLine()));
        EXPECT_TRUE(dm().SetBingoRound(++round, false));
    }
    EXPECT_EQ(dm().CaculateBingoLine(), MAX::BINGO_ALL_LINE);
    EXPECT_TRUE(dm().CanResetBingo());
    // The round now equals the number of cells, so 3 would lower it and is refused while the
    // second argument is false.
    EXPECT_FALSE(dm().SetBingoRound(3, false)) << "the round never falls unforced";
    ExpectSlotMatchesMemory();

    // The reset clears the marks, the last number and the round and counts itself, but keeps the
    // credited lines. A new board counts 0 lines while the credit stands at ten, and crediting 2
    // is refused.
    dm().ResetBingoBoard();
    EXPECT_EQ(dm().GetBingoResetCount(), 1);
    EXPECT_EQ(dm().GetBingoRound(), 0);
    EXPECT_EQ(dm().GetBingoRollNum(), 0);
    EXPECT_EQ(dm().CaculateBingoLine(), 0) << "a fresh board";
    EXPECT_FALSE(dm().CanResetBingo());
    EXPECT_EQ(dm().GetBingoLine(), MAX::BINGO_ALL_LINE) << "the credited lines stay";
    EXPECT_FALSE(dm().SetBingoLine(2)) << "and are never taken back";
    ExpectSlotMatchesMemory();
}

TEST_F(BoardsTest, TheBingoLinesOfLaterBoardsAreMailedOnceInTheNextCheck) {
    VirtualClock& clock = InstallClock();
    // Here the date picks the season through CheckSeasonEventTime instead of StartSeason, since
    // the same check later sends the mails.
    clock.Set(DateTime::FromParts(2028, 1, 5, 10));
    dm().CheckSeasonEventTime();
    ASSERT_EQ(game().seasonEvent._index, 502);
    for (int n = 1; n <= MAX::BINGO_ALLCELL; ++n)
        dm().AddBingoCell(n);
    // The full board's ten lines are counted before the reset wipes its marks.
    dm().CaculateBingoLine();
    dm().ResetBingoBoard();
    // 1 to 4 fill the first row and 1, 5, 9, 13 the first column. They share the 1, so seven marks
    // make two lines, twelve with the first board's ten.
    Mark({1, 2, 3, 4, 5, 9, 13});
    // Emptied so that the list shows just what the next check sends.
    game().ltMailData.clear();
    dm().CheckSeasonEventTime();
    // Ten lines of the first board and two of the second: the rows past the first ten are mailed.
    EXPECT_EQ(Mails(), (std::vector<std::string>{"3 x10", "3 x11"}));
    dm().CheckSeasonEventTime();
    EXPECT_EQ(Mails().size(), 2u) << "mailed once";
    ExpectSlotMatchesMemory();
}

TEST_F(BoardsTest, TheStepPrizeBoxMovesOnWhenItsProceedPrizesAreOut) {
    StartSeason(30, StepPrizeBoxes::StepPrizeSeason);
    // Two steps have rows here; a season without rows answers -1, and a call outside the season 0.
    EXPECT_EQ(dm().MaxGachaStep(), 2);
    EXPECT_EQ(dm().CurrentStepRows().size(), 2u);
    EXPECT_FALSE(dm().CanChangeNextStep());
    EXPECT_EQ(dm().StepGachaRewardCount(1), 0);
    // Prizes are numbered from 1, so two of them give a list of three.
    EXPECT_EQ(game().seasonEvent._rewardComplete_pass, (std::vector<int>{0, 0, 0})) << "sized for two";

    // The screen's draw: a prize counted, the round raised (which stores it).
    auto draw = [&](int prize) {
        // The count goes first because raising the round is what stores both; turned round, the
        // newest count would be missing from the save.
        dm().AddStepGachaRewardCount(prize);
        EXPECT_TRUE(dm().SetStepGachaRound(dm().GetStepGachaRound() + 1));
    };
    // Prize 2 is the proceed prize and one draw exhausts it, which allows the next step. Prize 1
    // takes two draws, so the box is empty, and the move forced, after the third.
    draw(2);
    EXPECT_TRUE(dm().CanChangeNextStep()) << "the proceed prize is out";
    EXPECT_FALSE(dm().MustChangeNextStep());
    draw(1);
    draw(1);
    EXPECT_TRUE(dm().MustChangeNextStep()) << "every prize is out";
    EXPECT_FALSE(dm().SetStepGachaRound(1));
    ExpectSlotMatchesMemory();

    // Moving on raises the step, sets the round from 3 back to 0 and starts the prize counts
    // again. SetStepGachaRound cannot do this, as it refuses a lower round.
    dm().ResetGachaBoard();
    EXPECT_EQ(dm().GetStepGacha_Step(), 1);
    EXPECT_EQ(dm().GetStepGachaRound(), 0) << "the one place the round goes down";
    EXPECT_EQ(dm().CurrentStepRows().size(), 3u);
    EXPECT_FALSE(dm().CanChangeNextStep());
    EXPECT_EQ(dm().StepGachaRewardCount(3), 0) << "the count list grows to the new step's prizes";
    // In this step one draw of prize 1 is enough to move on, though prizes 2 and 3 are undrawn.
    draw(1);
    EXPECT_TRUE(dm().CanChangeNextStep());
    ExpectSlotMatchesMemory();

    dm().ResetGachaBoard();
    EXPECT_EQ(dm().GetStepGacha_Step(), 2) << "the step still rises after the last";
    EXPECT_EQ(dm().CurrentStepRows().size(), 3u) << "and the last step repeats";
    EXPECT_EQ(dm().StepGachaRewardCount(1), 0);
}

TEST_F(BoardsTest, AStepPrizeSeasonWithoutRowsHasNothingToDraw) {
    StartSeason(31, StepPrizeBoxes::StepPrizeSeason);
    EXPECT_EQ(dm().MaxGachaStep(), -1);
    EXPECT_TRUE(dm().CurrentStepRows().empty());
    // With no rows no prize is left to wait for, so both questions answer yes.
    EXPECT_TRUE(dm().CanChangeNextStep());
    EXPECT_TRUE(dm().MustChangeNextStep());
}

} // namespace
