#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_StepGacha.h"

#include <vector>

namespace mb {

// The step prize box of the season event: each step holds a few prizes that may each be drawn a
// number of times; once the step's "proceed" prizes are out the player may move on, and once every
// prize is out the player must. After the last step the last one repeats.
class StepPrizeBoxes : public MethodGroup<StepPrizeBoxes> {
public:
    static constexpr int StepPrizeSeason = 8;

    bool CheckStepGachaInfo();
    int GetStepGachaRound();
    int GetStepGachaSlotNum();
    int GetStepGacha_Step();
    // A round below the stored one is refused.
    bool SetStepGachaRound(int round);
    bool SetStepGachaSlotNum(int slot);
    bool SetStepGacha_Step(int step);

    // The season's highest step; -1 for a season without prize rows, 0 outside the season.
    int MaxGachaStep();
    // The prize rows of the step being played, in sheet order.
    std::vector<const Entity_StepGacha::Param*> CurrentStepRows();
    void InitGachaRewardCount();
    // Draws of one prize on this board; outside the season every prize counts as drawn out.
    int StepGachaRewardCount(int index);
    // Not saved: the round set next stores the record.
    void AddStepGachaRewardCount(int index);
    bool CanChangeNextStep();
    bool MustChangeNextStep();
    void ResetGachaBoard();

protected:
    void ResetStepPrizeBoxes() { _maxGachaStep = -1; }

private:
    // Sizes the draw counts for the current step, and for a prize numbered beyond it.
    void FitRewardCounts(int index);
    bool AllDrawnOut(bool proceedOnly);

    int _maxGachaStep = -1;
};

} // namespace mb
