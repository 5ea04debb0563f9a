#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_EventSeasonPass.h"
#include "foundation/sheets/Entity_SeasonTime.h"
#include "ui/passes/PassTierRow.h"

#include <vector>

namespace mb {

class Label;
class ScrollView;
class UIWrapContent;
struct EventData;

// The season pass: a ladder of steps reached with pass points from the pass quests, each step
// with a free reward and a pass reward taken for the play-point fee. A skip buys the next step
// for its own price; the countdown runs to the end of the season.
class UI_EventSeasonPass : public Component {
public:
    static constexpr int slotCount = 6;
    static constexpr int Scroll_MaxDiff = 3;
    // From this step on the list starts without its bounds for a moment, so it can reach it.
    static constexpr int FreeScrollFrom = 28;

    Ref<GameObject> item, bt_passBuy, pn_purchaseComplete, bt_passMission;
    Ref<UIWrapContent> wrapContent;
    Ref<ScrollView> scrollView;
    Ref<Label> pointCount, lb_remainTime;
    // The note that stands in the ladder while no pass is running.
    Ref<GameObject> msg_noEvent;
    MB_FIELDS(UI_EventSeasonPass, MB_FIELD(item), MB_FIELD(bt_passBuy), MB_FIELD(pn_purchaseComplete),
              MB_FIELD(bt_passMission), MB_FIELD(wrapContent), MB_FIELD(scrollView), MB_FIELD(pointCount),
              MB_FIELD(lb_remainTime), MB_FIELD(msg_noEvent))

    std::vector<const Entity_EventSeasonPass::Param*> ltEventPassAsset;
    int eventCount = 0;
    int eventIndex = -1;
    const Entity_SeasonTime::Param* seasonTimeAsset = nullptr;
    bool passPurchase = true;

    void OnStartUI();
    void Initialize();
    void ShowUI(bool _reset, bool _continue);
    void RefreshUI() { ShowUI(false, true); }
    void RefreshPointCount(const EventData* eventData);
    void SetItemData(GameObject& go, int wrapIndex, int realIndex);
    void UIOn_MiniPopUP();
    void GetReward();
    void Skip();
    void CanNotRewardPopup();
    void UIOn_Guide();
    void UIOn_Mission();
    void PurchasePass() {}
    void OnCloseUI();
    void OnCloseButton();

protected:
    void Awake() override;

private:
    const Entity_EventSeasonPass::Param* Tier(int index) const;
    int TierOfPressed() const;
    void BuySkip();
    void CheckMissionDot();
    static Routine TimeFlow(Ref<UI_EventSeasonPass> screen);
    static Routine RestrictLater(Ref<UI_EventSeasonPass> screen);

    std::vector<PassTierRow> rows;
    RoutineHandle coTimeFlow, coRestrict;
};

} // namespace mb
