#pragma once
#include "foundation/sheets/Entity_EventWork.h"
#include "ui/events/UI_EventCommon.h"

#include <memory>
#include <vector>

namespace mb {

class Label;
class Sprite;
class UIWrapContent;
class Work;

// An event-work season: the season's own work place, first obtained for free and placed on the
// field, then raised a level at a time for the season's currency. Each level's row shows what the
// place looks like at that level; rows past the next one stay locked.
class UI_EventWork : public UI_EventCommon {
public:
    static constexpr int Rows = 6;

    Ref<UIWrapContent> wrapContent;
    Ref<Label> eventItemCount, remainTimeLabelTotal;
    Ref<Sprite> eventIcon;
    // The note that stands in the list while the season brings no place of its own.
    Ref<GameObject> msg_noEvent;
    MB_FIELDS_OF(UI_EventWork, UI_EventCommon, MB_FIELD(wrapContent), MB_FIELD(eventItemCount),
                 MB_FIELD(remainTimeLabelTotal), MB_FIELD(eventIcon), MB_FIELD(msg_noEvent))

    std::vector<const Entity_EventWork::Param*> eventWorkList;
    std::shared_ptr<Work> targetWork;
    int maxWorkCount = -1;

    void OnStartUI() override;
    void ShowUI() override;
    void SetEventWorkData(GameObject& row, int wrapIndex, int realIndex);
    void GetReward();
    void UIOn_Guide();

protected:
    void Awake() override;

private:
    int PlacedLevel() const;
    void Build(const Entity_EventWork::Param& row);
    static Routine TimeFlow(Ref<UI_EventWork> self);
};

} // namespace mb
