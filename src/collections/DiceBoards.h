#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// The dice board of the season event: laps finished, the square the piece stands on and the last
// die thrown, kept in the season record. Outside the dice season every getter answers 0 and every
// setter refuses.
class DiceBoards : public MethodGroup<DiceBoards> {
public:
    static constexpr int DiceSeason = 5;

    bool CheckDiceInfo();
    int GetDiceRound();
    int GetDiceSlotNum();
    int GetDiceRollNum();
    // A lap count below the one stored is refused.
    bool SetDiceRound(int round);
    bool SetDiceSlotNum(int slot);
    bool SetDiceRollNum(int roll);
};

} // namespace mb
