#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_EventDaily_Season.h"
#include "foundation/sheets/Entity_SeasonTime.h"

#include <vector>

namespace mb {

class Label;
class Sprite;
class UIWrapContent;

// The season's daily gifts: one more day opens at each new day of the season, and each open day
// is claimed once for its three gifts together, the day's own and the two of the pass every
// player holds. The countdown runs to the season's end.
class UI_EventDaily_Season : public Component {
public:
    static constexpr int slotCount = 8;
    static constexpr int Cells = 3;

    Ref<GameObject> item, set_top, bt_passBuy;
    Ref<UIWrapContent> wrapContent;
    Ref<Label> lb_title, lb_remainTime;
    MB_FIELDS(UI_EventDaily_Season, MB_FIELD(item), MB_FIELD(set_top), MB_FIELD(bt_passBuy),
              MB_FIELD(wrapContent), MB_FIELD(lb_title), MB_FIELD(lb_remainTime))

    std::vector<const Entity_EventDaily_Season::Param*> ltDailyEventAsset;
    int eventCount = 0;
    int eventIndex = -1;
    const Entity_SeasonTime::Param* seasonTimeAsset = nullptr;
    bool passPurchase = true;

    void OnStartUI();
    void ShowUI(bool _reset);
    void RefreshUI() { ShowUI(true); }
    void SetItemData(GameObject& go, int wrapIndex, int realIndex);
    void UIOn_MiniPopUP();
    void GetReward();
    void OnCloseUI() {}
    void OnCloseButton();

protected:
    void Awake() override;

private:
    const Entity_EventDaily_Season::Param* DayRow(int day) const;
    static Routine TimeFlow(Ref<UI_EventDaily_Season> screen);
    RoutineHandle coTimeFlow;
};

} // namespace mb
