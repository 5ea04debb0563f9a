#pragma once
#include "collections/DiceRolls.h"
#include "ui/events/UI_EventBoard.h"

#include <deque>
#include <vector>

namespace mb {

// The dice board: a ring of sixteen squares with a prize on each, and the town's cat on the square
// it reached. Each throw rolls the die in the middle, tumbling fast and then slower until it
// settles; the cat shows the number and walks that many squares, one by one, and wins the prize of
// the square it stops on. Each time it passes the start it finishes a lap and wins the lap's prize.
class UI_DiceBoard : public UI_EventBoard {
public:
    static constexpr int MaxDiceSlot = DiceRolls::MaxDiceSlot;
    static constexpr const char* Cat_Show_Name = "dice_cat_show";
    static constexpr const char* Cat_Num_Name = "dice_cat_num";
    static constexpr const char* DiceFormat = "img_dice_{0}";
    // A landing's rewards, the square's and then the lap's, are each granted by itself, in that order.
    static constexpr CurrencyPrizes LandingPrizes = CurrencyPrizes::Apart;

    // The squares in ring order, then the die. The cat walks on catWalk, from square to square.
    Ref<GameObject> diceBoard, catWalk;
    MB_FIELDS_OF(UI_DiceBoard, UI_EventBoard, MB_FIELD(diceBoard), MB_FIELD(catWalk))

    Ref<GameObject> dice;
    std::vector<Ref<GameObject>> dice_slots;
    int curDiceSlot = 0, curDiceNum = 1;
    std::deque<int> moveIndexQueue;
    std::vector<const Entity_DiceBoard::Param*> roundRewardList;

    void OnStartUI() override;
    void ShowUI() override;
    void OnCloseUI() override;
    void OnClickRollDice_ads() override;
    void ShowRoundReward() override;
    void ShowSlotReward() override;

    const Entity_DiceBoard::Param* GetSlotAsset(int index) const;
    void ShowCat(int slotIndex);
    void SetDice(int num, bool diceEffect);
    void PlayNumberCat(int slotIndex, int diceNum);

protected:
    void SetRoundRewardData(GameObject& row, int wrapIndex, int realIndex) override;
    Routine RollRoutine() override;
    void OpenGuide() override;

private:
    void InitDiceBoard();
    void SetDiceSlots();
    void SetDiceBoard();
    void DressCat();
    void SetRoundUI(int round, bool scrollRefresh);
    void StandCat(GameObject& parent, Vec3 at, int facing);
    Vec3 SlotSpot(int slot) const;
    void TumbleDice(int step);
    static Routine RollDice(Ref<UI_DiceBoard> self);
    static Routine Walk(Ref<UI_DiceBoard> self, int from, int to, float length);

    bool isCreateDone = false;
    Vec3 diceRest{0};
};

} // namespace mb
