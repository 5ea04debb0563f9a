#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_EventPassMission.h"
#include "foundation/sheets/Entity_SeasonTime.h"

#include <string>
#include <vector>

namespace mb {

class Label;
class UIWrapContent;

// The pass quests of a season: the day's small tasks, each claimed for pass points, or for the
// points and the quest's extra reward through the play-point bonus. The last quest is done once
// every other quest of the day is claimed. They start again after every midnight.
class UI_EventPassMission : public Component {
public:
    static constexpr int slotCount = 6;

    Ref<GameObject> item;
    Ref<UIWrapContent> wrapContent;
    Ref<Label> pointCount, remainTimeLabel, remainTimeLabelTotal;
    std::string activeButtonSpriteName;
    Color activeButtonColor = Color::White();
    Color deactiveButtonColor = Color::White();
    // The note that stands in the list while no pass is running.
    Ref<GameObject> msg_noEvent;
    MB_FIELDS(UI_EventPassMission, MB_FIELD(item), MB_FIELD(wrapContent), MB_FIELD(pointCount),
              MB_FIELD(remainTimeLabel), MB_FIELD(remainTimeLabelTotal), MB_FIELD(activeButtonSpriteName),
              MB_FIELD(activeButtonColor), MB_FIELD(deactiveButtonColor), MB_FIELD(msg_noEvent))

    std::vector<const Entity_EventPassMission::Param*> passMissionList;
    const Entity_SeasonTime::Param* seasonTimeAsset = nullptr;
    int eventIndex = -1;
    int maxMissionCount = -1;
    bool isCreateDone = false;

    void OnStartUI();
    void Initialize();
    void AddMissionItem();
    void ShowUI() { RefreshPointCount(); }
    void RefreshUI() { RefreshPointCount(); }
    void RefreshPointCount();
    void RefreshScroll();
    void SetMissionItemData(GameObject& go, int wrapIndex, int realIndex);
    void GetMissionReward();
    void OnCloseUI();
    void OnCloseButton();

protected:
    void Awake() override;

private:
    static Routine TimeFlow(Ref<UI_EventPassMission> screen);
    RoutineHandle coTimeFlow;
};

} // namespace mb
