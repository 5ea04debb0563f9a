#include "ui/events/UI_GuideSeasonEvent2.h"

#include "collections/SeasonEvents.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/UI_Control.h"

namespace mb {
namespace {

const RegisterComponent<UI_GuideSeasonEvent2>
    registration("UI_GuideSeasonEvent2", {{"OnStartUI", &UI_GuideSeasonEvent2::OnStartUI},
                                          {"OnCloseUI", &UI_GuideSeasonEvent2::OnCloseUI},
                                          {"OnCloseButton", &UI_GuideSeasonEvent2::OnCloseButton}});

// The lucky wheels' guides: the big wheel has its own.
constexpr int BigWheelSeason = 15;

int RunningSeason(int eventIndex) {
    return eventIndex < 0 ? SeasonEvents::Instance().GetSeasonEvent()._index : eventIndex;
}

} // namespace

void UI_Control::UIOn_SeasonEventGuide_Valentine() {
    Open(eGUISetID::SeasonEventGuide_Valentine);
}

void UI_Control::UIOn_SeasonEventGuide_Children() {
    Open(eGUISetID::SeasonEventGuide_Children);
}

void UI_Control::UIOn_SeasonEventGuide_RouletteReward(int eventIndex) {
    const int season = RunningSeason(eventIndex);
    Open(eGUISetID::SeasonEventGuide_RouletteReward, {}, false,
         season == BigWheelSeason ? "UI/Guide/set_guideSeasonEvent_30m"
                                  : "UI/Guide/set_guideSeasonEvent_20m");
}

void UI_Control::UIOn_SeasonEventGuide_EventWork(int) {
    Open(eGUISetID::SeasonEventGuide_EventWork);
}

void UI_Control::UIOn_SeasonEventGuide_ChapterMission(int) {
    Open(eGUISetID::SeasonEventGuide_ChapterMission);
}

void UI_GuideSeasonEvent2::Awake() {
    myTransform = &gameObject();
}

void UI_GuideSeasonEvent2::OnCloseButton() {
    SeasonScreens::CloseOwnScreen(gameObject());
}

} // namespace mb
