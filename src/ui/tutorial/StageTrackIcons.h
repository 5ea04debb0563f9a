#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

#include <vector>

namespace mb {

class GameObject;

// The HUD's icons of the player's standing tracks, in the event box: the beginner track, the
// play-time rewards, the month's calendar, the cat gifts, the monthly pass and one icon for each
// running instance event; and the quest board's dot. Each has a red dot while something waits there.
class StageTrackIcons : public MethodGroup<StageTrackIcons> {
public:
    static constexpr int CatGiftFromCats = 2;

    // Finds the icons in the event box; once, as the HUD wakes.
    void InitTrackIcons();

    void ShowMonthlyPassOn(bool on);
    void CheckMonthlyEventDotMark();
    void EventIconDotMarkOff_Monthly();
    void UIOn_MonthlyEvent();
    void CheckMainEvent();
    void UIOn_EventBeginner();
    void CheckPlayPointEvent();
    void UIOn_ActiveReward();
    void CheckAttendanceEvent(bool on, bool force);
    void UIOn_AttendanceReward();
    void CheckCatGiftInfo();
    void SetDotMarkOffCatGiftInfo();
    void UIOn_CatGiftInfo();
    void SetInstanceEventIcon();
    void EventIconDotMarkOff_Instance(int instanceEventIndex);
    void CheckBoardAll();
    void CheckBoard(bool on);
    void CheckOfferWall();
    // The checks of every track icon, at start-up and after the last screen closes.
    void CheckTrackIcons();

    Ref<GameObject> bt_montly, bt_eventMain, bt_playPoint, bt_attendance, bt_catGiftInfo, bt_instanceEvent_og;
    std::vector<Ref<GameObject>> bts_instantEvent;

private:
    void ShowIcon(const Ref<GameObject>& icon, bool on);
    void SetDot(const Ref<GameObject>& icon, bool on);
    bool SeenToday(const char* suffix) const;
};

} // namespace mb
