#pragma once
#include "collections/StepDraws.h"
#include "ui/events/UI_EventBoard.h"

#include <vector>

namespace mb {

// The step prize box: a box of prize tickets, a few of each prize. Each draw takes one ticket left
// in the box, so the prizes with more tickets left come more often, while a light runs over the
// prizes and stops on the one drawn. Once the step's own prize is drawn the player may move on to
// the next step, and once every ticket is drawn the box moves on by itself, filled afresh.
class UI_StepGacha : public UI_EventBoard {
public:
    static constexpr const char* SlotPrefix = "item_stepGacha";

    Ref<GameObject> gachaBoard, nextBtnObject;
    MB_FIELDS_OF(UI_StepGacha, UI_EventBoard, MB_FIELD(gachaBoard), MB_FIELD(nextBtnObject))

    Ref<GameObject> rouletteEffect;
    std::vector<Ref<GameObject>> gachaSlots;
    int curLevel = -1, curSlotNum = 0;
    std::vector<const Entity_StepGacha::Param*> rewardList, roundRewardList;
    std::vector<int> rollList;

    void OnStartUI() override;
    void ShowUI() override;
    void OnClickRollDice_free() override;
    void OnClickRollDice_ads() override;
    void ShowRoundReward() override;
    void ShowSlotReward() override;
    void OnClickNextStage();

    // When every ticket of the step is drawn: the notice, and with forceNext the next step at once.
    bool MustNextStep(bool forceNext);
    void NextStage();
    const Entity_StepGacha::Param* GetSlotAsset(int index) const;

protected:
    void SetRoundRewardData(GameObject& row, int wrapIndex, int realIndex) override;
    void SetRouletteEffectPos(int index) override;
    Routine RollRoutine() override;
    void OpenGuide() override;

private:
    void InitGachaBoard();
    void SetGachaBoard();
    void SetGachaCurrent();
    void SetGachaSlots();
    void CheckGachaBoard();
    void SetRoundUI(int round, bool scrollRefresh);
    static Routine RollGacha(Ref<UI_StepGacha> self);

    bool isCreateDone = false;
};

} // namespace mb
