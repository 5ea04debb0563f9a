#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_DailyPlayPoint.h"

#include <vector>

namespace mb {

class Label;
class ProgressBar;
class UIWrapContent;

// The play-time gifts: every minute of play today adds access points up to the day's maximum;
// each grade reached is claimed once a day. The countdown shows the play time to the next grade.
class UI_ActiveReward : public Component {
public:
    static constexpr int slotCount = 5;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<Label> lb_title, lb_subTitle, lb_point, lb_time;
    Ref<ProgressBar> pb_point;
    MB_FIELDS(UI_ActiveReward, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(lb_title),
              MB_FIELD(lb_subTitle), MB_FIELD(lb_point), MB_FIELD(lb_time), MB_FIELD(pb_point))

    std::vector<const Entity_DailyPlayPoint::Param*> lt_Asset;
    const Entity_DailyPlayPoint::Param* _lastInfo = nullptr;

    void OnStartUI();
    void ShowUI(bool reset);
    void RefreshUI() { ShowUI(true); }
    void SetProgressBar();
    // True once no grade is left to reach today.
    bool SetTimeText();
    void UpdateScroll(bool reset);
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void GetReward();
    void OnCloseUI() {}
    void OnCloseButton();

protected:
    void Awake() override;

private:
    static Routine TimeFlow(Ref<UI_ActiveReward> screen);
    RoutineHandle coTimeFlow;
};

} // namespace mb
