#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_EventBeginner.h"

#include <vector>

namespace mb {

class Label;
class Sprite;
class UIWrapContent;

// The beginner track: a week of welcome gifts for a new player, one day opening at each daily
// reset. Each open day is claimed once for three rewards, the day's gift and the two of the pass,
// which every player holds in this edition. Once every day's gift is taken, the screen counts down
// to the next track.
class UI_EventBeginner : public Component {
public:
    static constexpr int slotCount = 8;
    static constexpr int Cells = 3;

    Ref<GameObject> item, set_top;
    Ref<UIWrapContent> wrapContent;
    Ref<Label> lb_title, lb_remainTime;
    MB_FIELDS(UI_EventBeginner, MB_FIELD(item), MB_FIELD(set_top), MB_FIELD(wrapContent), MB_FIELD(lb_title),
              MB_FIELD(lb_remainTime))

    std::vector<const Entity_EventBeginner::Param*> ltMainEventAsset;
    int eventCount = 0;
    int eventIndex = -1;

    void OnStartUI();
    void OnCloseUI() {}
    void RefreshUI() { ShowUI(true); }
    void ShowUI(bool reset);
    void SetItemData(GameObject& row, int wrapIndex, int realIndex);
    void UIOn_MiniPopUP();
    void GetReward();
    void OnCloseButton();

    struct Cell {
        Ref<Sprite> icon;
        Ref<Label> amount;
        Ref<GameObject> claimed;
        Ref<Sprite> back;
    };
    struct Row {
        Ref<GameObject> root, button;
        Ref<Label> day, caption;
        Ref<Sprite> face;
        Cell cells[Cells];
    };

protected:
    void Awake() override;

private:
    const Entity_EventBeginner::Param* DayRow(int day) const;
    void FillCell(Cell& cell, int rewardType, int rewardValue, bool extra);
    void StartCountdown();
    static Routine TimeFlow(Ref<UI_EventBeginner> screen);

    std::vector<Row> rows;
    RoutineHandle coTimeFlow;
};

} // namespace mb
