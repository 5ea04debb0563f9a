#pragma once
#include "engine/core/Color.h"
#include "ui/events/UI_EventCommon.h"

#include <string>
#include <vector>

namespace mb {

class Label;
class UIWrapContent;

// A mission season: the day's missions (come by, sell dishes, dress a room, fish, visit the jar)
// each claimed once for the season's currency, and the last one for claiming all the others; the
// currency buys the season's goods in its exchange shop. Three small offers of the shop stand at
// the foot, one of each a day.
class UI_EventCherryBlossom : public UI_EventCommon {
public:
    static constexpr int Rows = 6;
    static constexpr int AllClear = 9;

    Ref<UIWrapContent> wrapContent;
    Ref<Label> cherryblossomCount, remainTimeLabelTotal;
    Ref<GameObject> set_purchase_daily;
    std::string activeButtonSpriteName;
    Color activeButtonColor = Color::White(), deactiveButtonColor = Color::White();
    MB_FIELDS_OF(UI_EventCherryBlossom, UI_EventCommon, MB_FIELD(wrapContent), MB_FIELD(cherryblossomCount),
                 MB_FIELD(remainTimeLabelTotal), MB_FIELD(set_purchase_daily),
                 MB_FIELD(activeButtonSpriteName), MB_FIELD(activeButtonColor), MB_FIELD(deactiveButtonColor))

    std::vector<int> curSeasonMissionList;
    int maxMissionCount = -1;

    void OnStartUI() override;
    void ShowUI() override;
    void SetMissionItemData(GameObject& row, int wrapIndex, int realIndex);
    void GetMissionReward();
    void PurchaseDaily();
    void UIOn_Make();
    void UIOn_Guide();

protected:
    void Awake() override;

private:
    static Routine TimeFlow(Ref<UI_EventCherryBlossom> self);
};

} // namespace mb
