#pragma once
#include "foundation/sheets/Entity_DiceBoard.h"

#include <vector>

namespace mb {

// One throw of the dice board's die, worked out before it is shown: the squares the cat passes,
// the one it lands on, whether it goes past the start, and what it wins, in the order it wins it.
struct DiceRoll {
    int from = 0, face = 0, target = 0;
    bool lap = false;
    std::vector<int> walk;
    std::vector<const Entity_DiceBoard::Param*> rewards;
};

// The dice board's throws. The board rules (DiceBoards) keep where the cat stands and how many laps
// it has run; these decide where a throw takes it and store it once it has been shown, for the
// screen and the pace tool alike.
namespace DiceRolls {

constexpr int MaxDiceSlot = 16, Faces = 6;

// The season's row of that square; none when the square is blank.
const Entity_DiceBoard::Param* SlotRow(int season, int square);
// The lap rewards in sheet order, then the season's first repeat row, which pays every later lap.
std::vector<const Entity_DiceBoard::Param*> RoundRewards(int season);
// The reward of the lap after `round` laps; the last row once the list is run through.
const Entity_DiceBoard::Param* LapReward(const std::vector<const Entity_DiceBoard::Param*>& rewards,
                                         int round);
// A face from 1 to 6.
int Throw();
// Where a throw of `face` from square `from` goes after `round` laps.
DiceRoll Plan(int season, int from, int face, int round);
// Stores where a shown throw of the running season left the cat: its square, the face thrown and,
// when it passed the start, one more lap. Its price, count and prizes are the board's to settle.
void Move(const DiceRoll& roll);

} // namespace DiceRolls
} // namespace mb
