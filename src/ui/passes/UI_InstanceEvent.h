#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_InstantEvent.h"

#include <string>
#include <utility>
#include <vector>

namespace mb {

class Label;

// The popup of a limited event: the event's gifts, the time until it ends, and a button that
// buys the event's shop bundle or, for a free event, mails its gifts once.
class UI_InstanceEvent : public Component {
public:
    static constexpr int MaxPerRow = 4;
    static constexpr float Span = 128;

    Ref<GameObject> set_items, bt_item_og, bt_reward, bt_youtube;
    Ref<Label> lb_remainTime;
    std::string spr_bgName = "box_round1";
    MB_FIELDS(UI_InstanceEvent, MB_FIELD(set_items), MB_FIELD(bt_item_og), MB_FIELD(bt_reward),
              MB_FIELD(bt_youtube), MB_FIELD(lb_remainTime), MB_FIELD(spr_bgName))

    int uiIndex = 0;
    const Entity_InstantEvent::Param* myEvent = nullptr;

    void SetEventIndex(int eventIndex, int _uiIndex);
    void OnStartUI();
    void ShowUI();
    void RefreshUI() { ShowUI(); }
    void GetReward();
    void UIOn_MiniPopUP();
    // The developer's video channel, from the settings the game's other pages come from.
    void LinkYoutube();
    void OnCloseButton();
    void OnCloseUI() {}

    // The gifts the event shows and hands out, in order: a package's own reward, or one gift per
    // number of its list for a package of a kind that holds several.
    std::vector<std::pair<int, int>> EventItems(bool* shopMissing) const;

private:
    void SetRewardIcon(int count, int rewardType, int rewardValue);
    static Routine TimeFlow(Ref<UI_InstanceEvent> screen);
    RoutineHandle coTimeFlow;
};

} // namespace mb
