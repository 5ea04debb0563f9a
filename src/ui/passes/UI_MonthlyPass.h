#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_MontlyPass.h"
#include "ui/passes/PassTierRow.h"

#include <vector>

namespace mb {

class Label;
class UIWrapContent;

// The month's pass: one step a day, opened by each day whose daily quests were all cleared. Each
// step has a free gift and a pass gift taken for the play-point fee; a skip opens the next day at
// once for its price. The countdown runs to the end of the month.
class UI_MonthlyPass : public Component {
public:
    static constexpr int slotCount = 6;

    Ref<GameObject> item, bt_passBuy, pn_purchaseComplete;
    Ref<UIWrapContent> wrapContent;
    Ref<Label> lb_remainTime;
    // The note that stands in the window while no month's pass runs, and the countdown, the column
    // heads and the line on how days open, which go with a running one.
    Ref<GameObject> msg_noMonth, pn_remain, pn_heads, pn_info;
    MB_FIELDS(UI_MonthlyPass, MB_FIELD(item), MB_FIELD(bt_passBuy), MB_FIELD(pn_purchaseComplete),
              MB_FIELD(wrapContent), MB_FIELD(lb_remainTime), MB_FIELD(msg_noMonth), MB_FIELD(pn_remain),
              MB_FIELD(pn_heads), MB_FIELD(pn_info))

    std::vector<const Entity_MontlyPass::Param*> ltMonthlyEventAsset;
    int eventCount = 0;
    int eventIndex = -1;
    bool dailyMissionAllClear = false;
    int freeGiftIndex = 0;
    bool passPurchase = true;

    void OnStartUI();
    void ShowUI(bool _reset, bool _continue);
    void RefreshUI() { ShowUI(false, true); }
    void SetItemData(GameObject& go, int wrapIndex, int realIndex);
    void UIOn_MiniPopUP();
    void UIOn_MiniPopUP2() {}
    void GetReward();
    void CanNotRewardPopup();
    void Skip();
    void UIOn_Guide();
    void PurchasePass() {}
    void OnCloseUI();
    void OnCloseButton();

protected:
    void Awake() override;

private:
    const Entity_MontlyPass::Param* Tier(int index) const;
    void ShowRunning(bool running);
    void BuySkip();
    static Routine TimeFlow(Ref<UI_MonthlyPass> screen);

    std::vector<PassTierRow> rows;
    RoutineHandle coTimeFlow;
};

} // namespace mb
