#pragma once
#include "foundation/sheets/Entity_StepGacha.h"

#include <vector>

namespace mb {

// One draw from the step prize box, worked out before it is shown: the prizes of the step that
// still hold tickets, one ticket per draw left of each (so a prize with three left is three times
// as likely as one with one left), and the prize drawn.
struct StepDraw {
    std::vector<const Entity_StepGacha::Param*> candidates;
    std::vector<int> tickets;
    const Entity_StepGacha::Param* drawn = nullptr;
};

// The step prize box's draws. The box rules (StepPrizeBoxes) keep the counts, the round and the
// step; these draw a ticket and store a shown draw, for the screen and the pace tool alike.
namespace StepDraws {

// The prize of that slot on the step being played; none for an empty slot.
const Entity_StepGacha::Param* SlotRow(int index);
// The season's rows that move the box on to its next step, one per step, in sheet order.
std::vector<const Entity_StepGacha::Param*> ProceedRows(int season);
// Draws a ticket of the step being played; nothing is drawn from a box that is drawn out.
StepDraw Draw();
// Stores a shown draw of the running season: one more draw of the prize and one more round. Its
// price, count and prize are the board's to settle.
void Mark(const Entity_StepGacha::Param& drawn);

} // namespace StepDraws
} // namespace mb
