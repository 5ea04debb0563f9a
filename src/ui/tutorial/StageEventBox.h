#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class GameObject;

// The HUD's event box: a button that opens a folding box of the running events' icons, laid out in
// two columns, and the four icons of the running season (its event, daily track, crane and pass)
// with the red dots that say something waits there. A tap on the season's icon opens whichever of
// the season screens fits the season, with its guide the first time.
class StageEventBox : public MethodGroup<StageEventBox> {
public:
    // The box is 10 wider than its two columns of icons, and a margin taller than its rows.
    static constexpr float EventButtonTerm = 110, DefaultPanelSize = 40, PanelWidth = 230;
    static constexpr int NoSeasonIcon = 6, MinCats = 3;

    // Finds the box and its icons in the HUD; once, as it wakes.
    void InitEventBox();

    void ArrayEventIcon();
    void OpenEventBox();
    void CloseEventBox();
    void CheckEventBundleIcon();

    void ShowSeasonEventOn(bool newEvent, const std::string& eventName);
    void ShowSeasonEventOff();
    void CheckSeasonEvent();
    void SetSeasonEventDot(bool viewDot);
    void SetDotMarkOffSeasonEvent();
    void CheckEventDaily_Season();
    void SetDotMarkOffEventDaily_Season();
    void CheckEventCrane();
    void CheckEventPassDotMark();
    void ShowEventPassOn(bool on);
    void EventIconDotMarkOff_EventPass();

    void UIOn_SeasonEvent();
    void UIOn_EventDaily_Season();
    void UIOn_EventPass_Season();
    void UIOn_EventCrane();

    Ref<GameObject> bt_openEvent, set_eventBox, set_eventBundle, eventBtnPanel;
    Ref<GameObject> bt_seasonEvent, bt_eventDaily_Season, bt_eventCrane, bt_eventPass_Season;
    bool eventBoxOn = false;

private:
    void SetIcon(GameObject* icon, const std::string& sprite);
    void SetDot(const Ref<GameObject>& icon, bool on);
    bool SeasonDotFromRewards() const;
    bool SeasonIconsChecked(const Ref<GameObject>& icon) const;
};

} // namespace mb
