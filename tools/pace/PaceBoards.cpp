/*
 * Plays the day's throws at the running season's board. Play has PayThrow settle one throw at a
 * time and passes it to the dice, step box or bingo routine that fits the season's type, until
 * neither a free nor a paid throw is left. The boards and the season record live in shared
 * singletons, so nothing is kept here between calls. LastRoundRewardTaken reads the same boards to
 * tell whether the round rewards are used up.
 */
#include "PaceBoards.h"

#include "collections/BingoBoards.h"
#include "collections/DiceBoards.h"
#include "collections/DiceRolls.h"
#include "collections/SeasonEvents.h"
#include "collections/SeasonPurchases.h"
#include "collections/StepDraws.h"
#include "collections/StepPrizeBoxes.h"
#include "economy/Currencies.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"

namespace mb {
namespace {

// Rolls from the twentieth of a bingo board on draw only the numbers not yet marked.
constexpr int BingoMarkedOnlyFrom = 20;
constexpr int BingoLines = 10, BingoLinesPerBoard = 10;

// Returned by reference, because PayThrow counts its throws directly in the season's record.
EventData& Record() {
    return SeasonEvents::Instance().GetSeasonEvent();
}

void Grant(int rewardType, int rewardValue) {
    SeasonPurchases::Grant(rewardType, rewardValue);
}

int CountOf(int season, DiceRewardType type) {
    int count = 0;
    for (const Entity_DiceBoard::Param* row : AssetManager::Instance().asset_DiceBoard.list)
        count += row->season == season && row->type == type;
    return count;
}

} // namespace

// The free throw goes first, then paid ones up to the day's limit. With a limit of 3, a player
// with enough points gets four throws. The paid count rises only after the points are taken, so a
// refused payment uses up nothing.
bool PaceBoards::PayThrow() {
    EventData& season = Record();
    if (season._dailyFreeGift < 1) {
        ++season._dailyFreeGift;
        return true;
    }
    if (season._dailyAdsGift >= SeasonEvents::Instance().MaxEventAdsCount()) return false;
    const int price = Singleton<BALANCE>::Instance().UseAds_PlayPoint;
    if (Currencies::Instance().GetPlayPoint() < price || !Currencies::Instance().AddPlayPoint(-price, true))
        return false;
    ++season._dailyAdsGift;
    return true;
}

void PaceBoards::Play() {
    if (!SeasonEvents::Instance().IsSeasonEventActive()) return;
    const int type = Record()._type;
    const bool board = type == DiceBoards::DiceSeason || type == StepPrizeBoxes::StepPrizeSeason ||
                       type == BingoBoards::BingoSeason || type == BingoBoards::BingoSeasonUnpaid;
    // The board test comes first, so a season of another type never pays for a throw.
    while (board && PayThrow()) {
        if (type == DiceBoards::DiceSeason)
            ThrowDice();
        else if (type == StepPrizeBoxes::StepPrizeSeason)
            DrawStepBox();
        else
            RollBingo();
    }
}

void PaceBoards::ThrowDice() {
    DiceBoards& board = DiceBoards::Instance();
    const DiceRoll roll =
        DiceRolls::Plan(Record()._index, board.GetDiceSlotNum(), DiceRolls::Throw(), board.GetDiceRound());
    // The rewards come from the plan made at the old slot and round, before Move changes either.
    for (const Entity_DiceBoard::Param* row : roll.rewards)
        Grant(row->rewardType, row->rewardValue);
    DiceRolls::Move(roll);
}

void PaceBoards::DrawStepBox() {
    StepPrizeBoxes& box = StepPrizeBoxes::Instance();
    if (box.MustChangeNextStep()) box.ResetGachaBoard();
    const StepDraw draw = StepDraws::Draw();
    if (!draw.drawn) return;
    Grant(draw.drawn->rewardType, draw.drawn->rewardValue);
    StepDraws::Mark(*draw.drawn);
    // Checked again after the draw, so a box emptied by this ticket moves on now and not at the
    // next paid draw.
    if (box.MustChangeNextStep()) box.ResetGachaBoard();
}

void PaceBoards::RollBingo() {
    BingoBoards& bingo = BingoBoards::Instance();
    const EventData& season = Record();
    // The lines are counted before the new cell is marked, since the rewards below depend on how
    // many this roll adds.
    const int round = bingo.GetBingoRound(), lines = bingo.CaculateBingoLine();
    std::vector<const Entity_DiceBoard::Param*> cells;
    for (const Entity_DiceBoard::Param* row : AssetManager::Instance().asset_DiceBoard.list)
        if (row->season == season._index && row->type == DiceRewardType::Board &&
            (round < BingoMarkedOnlyFrom || !bingo.CheckBingoCell(row->index, true)))
            cells.push_back(row);
    if (cells.empty()) return;
    const Entity_DiceBoard::Param* cell = cells[size_t(RandomHelpers::GetRandom(int(cells.size())))];
    bingo.AddBingoCell(cell->index);
    Grant(cell->rewardType, cell->rewardValue);
    const int now = bingo.CaculateBingoLine(), resets = bingo.GetBingoResetCount();
    // The line rewards in sheet order, then the first repeat row, as the dice board's laps.
    const auto rounds = DiceRolls::RoundRewards(season._index);
    if (now > lines) {
        // The unpaid board pays once, on reaching ten lines, and its reward is picked by the
        // number of resets so far.
        if (season._type == BingoBoards::BingoSeasonUnpaid && now == BingoLines) {
            if (const auto* reward = DiceRolls::LapReward(rounds, resets))
                Grant(reward->rewardType, reward->rewardValue);
        } else if (season._type == BingoBoards::BingoSeason) {
            // One reward for each new line, numbered on across boards: going from 2 lines to 4
            // after one reset asks for rewards 12 and 13.
            for (int k = lines; k < now; ++k)
                if (const auto* reward = DiceRolls::LapReward(rounds, k + BingoLinesPerBoard * resets))
                    Grant(reward->rewardType, reward->rewardValue);
            bingo.SetBingoLine(now);
        }
    }
    bingo.SetBingoRound(round + 1, false);
    // The reset comes last, once the rewards are paid and the round is stored.
    if (bingo.CanResetBingo()) bingo.ResetBingoBoard();
}

bool PaceBoards::LastRoundRewardTaken() {
    const EventData& season = Record();
    switch (season._type) {
    case DiceBoards::DiceSeason:
        return DiceBoards::Instance().GetDiceRound() >= CountOf(season._index, DiceRewardType::Complete);
    case StepPrizeBoxes::StepPrizeSeason: {
        StepPrizeBoxes& box = StepPrizeBoxes::Instance();
        const int steps = int(StepDraws::ProceedRows(season._index).size());
        // A box ready to move on counts as a finished step: with five steps, step 4 and a box that
        // can change give 5, which is enough.
        return box.GetStepGacha_Step() + (box.CanChangeNextStep() ? 1 : 0) >= steps;
    }
    case BingoBoards::BingoSeason: {
        BingoBoards& bingo = BingoBoards::Instance();
        return bingo.GetBingoLine() + BingoLinesPerBoard * bingo.GetBingoResetCount() >=
               CountOf(season._index, DiceRewardType::Complete);
    }
    case BingoBoards::BingoSeasonUnpaid:
        return BingoBoards::Instance().GetBingoResetCount() >=
               CountOf(season._index, DiceRewardType::Complete);
    default:
        return true;
    }
}

} // namespace mb
