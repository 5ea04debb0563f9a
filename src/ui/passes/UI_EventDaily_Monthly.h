#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Montly28Rewards.h"

#include <vector>

namespace mb {

class Label;
class UIWrapContent;

// The month's visits: every day's gift of the month, seven to a row, stamped once the morning's
// mail has brought it, the last one marked, and the time left in the month. The gifts themselves
// come by mail at each new day; this calendar only shows them.
class UI_EventDaily_Monthly : public Component {
public:
    static constexpr int itemCount = 7;
    static constexpr int slotCount = 4;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<Label> lb_title, lb_subTitle, lb_remainTime;
    MB_FIELDS(UI_EventDaily_Monthly, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(lb_title),
              MB_FIELD(lb_subTitle), MB_FIELD(lb_remainTime))

    std::vector<const Entity_Montly28Rewards::Param*> ltDailyEventAsset;
    int eventIndex = -1;
    int eventCount = 0;
    int _lastIndex = -1;

    void OnStartUI();
    void ShowUI(bool reset);
    void RefreshUI() { ShowUI(true); }
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void SetItemSlotData(GameObject& slot, int day);
    void UIOn_MiniPopUP();
    void OnCloseUI() {}
    void OnCloseButton();

protected:
    void Awake() override;

private:
    static Routine TimeFlow(Ref<UI_EventDaily_Monthly> screen);
    RoutineHandle coTimeFlow;
};

} // namespace mb
