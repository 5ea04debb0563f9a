/*
 * Works out a die throw as plain data and stores it in a separate step. Plan computes squares and
 * rewards from the sheet without touching the saved board; Move later writes the result through
 * DiceBoards. Plan needs the lap count from before the throw, since Move is what adds the lap.
 */
#include "collections/DiceRolls.h"

#include "collections/DiceBoards.h"
#include "foundation/AssetManager.h"
#include "foundation/RandomHelpers.h"

namespace mb {
namespace {

const auto& Rows() {
    return AssetManager::Instance().asset_DiceBoard.list;
}

} // namespace

const Entity_DiceBoard::Param* DiceRolls::SlotRow(int season, int square) {
    for (const Entity_DiceBoard::Param* row : Rows())
        if (row->season == season && row->type == DiceRewardType::Board && row->index == square) return row;
    return nullptr;
}

std::vector<const Entity_DiceBoard::Param*> DiceRolls::RoundRewards(int season) {
    std::vector<const Entity_DiceBoard::Param*> list;
    const Entity_DiceBoard::Param* repeat = nullptr;
    for (const Entity_DiceBoard::Param* row : Rows()) {
        if (row->season != season) continue;
        if (row->type == DiceRewardType::Complete) list.push_back(row);
        if (row->type == DiceRewardType::Repeat && !repeat) repeat = row;
    }
    if (repeat) list.push_back(repeat);
    return list;
}

const Entity_DiceBoard::Param*
DiceRolls::LapReward(const std::vector<const Entity_DiceBoard::Param*>& rewards, int round) {
    if (rewards.empty()) return nullptr;
    // With three Complete rows and a Repeat row, rounds 0 to 2 pick the Complete rows in turn and
    // round 3 onward stays on the Repeat row.
    return round >= 0 && size_t(round) < rewards.size() ? rewards[size_t(round)] : rewards.back();
}

int DiceRolls::Throw() {
    return 1 + RandomHelpers::GetRandom(Faces);
}

DiceRoll DiceRolls::Plan(int season, int from, int face, int round) {
    DiceRoll roll;
    roll.from = from;
    roll.face = face;
    roll.target = from + face;
    // From square 14 a face of 5 gives 19, so the lap is set and the target becomes 3; reaching
    // exactly 16 is also a lap and ends on 0.
    roll.lap = roll.target >= MaxDiceSlot;
    if (roll.lap) roll.target -= MaxDiceSlot;
    // The walk holds only the squares between, 15, 0, 1 and 2 in that example, without the landing
    // square.
    for (int i = 1; i < face; ++i)
        roll.walk.push_back((from + i) % MaxDiceSlot);
    if (const Entity_DiceBoard::Param* landed = SlotRow(season, roll.target)) roll.rewards.push_back(landed);
    if (roll.lap)
        if (const Entity_DiceBoard::Param* lap = LapReward(RoundRewards(season), round))
            roll.rewards.push_back(lap);
    return roll;
}

void DiceRolls::Move(const DiceRoll& roll) {
    DiceBoards& board = DiceBoards::Instance();
    if (!board.CheckDiceInfo()) return;
    board.SetDiceRollNum(roll.face);
    board.SetDiceSlotNum(roll.target);
    if (roll.lap) board.SetDiceRound(board.GetDiceRound() + 1);
}

} // namespace mb
