/*
 * Opens the guide pages of several seasons and picks the template for the lucky wheel's page. The
 * openers belong to UI_Control and pass a screen id to Open; the wheel's opener first asks
 * WheelGuide, which resolves the season and may answer that there is no guide. The page itself
 * keeps no state beyond its own object and closes through SeasonScreens.
 */
#include "ui/events/UI_GuideSeasonEvent2.h"

#include "collections/SeasonEvents.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "ui/events/SeasonScreens.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>
#include <iterator>

namespace mb {
namespace {

const RegisterComponent<UI_GuideSeasonEvent2>
    registration("UI_GuideSeasonEvent2", {{"OnStartUI", &UI_GuideSeasonEvent2::OnStartUI},
                                          {"OnCloseUI", &UI_GuideSeasonEvent2::OnCloseUI},
                                          {"OnCloseButton", &UI_GuideSeasonEvent2::OnCloseButton}});

// The lucky wheels' guides: the two small wheels share one, the big wheel has its own.
constexpr int SmallWheelSeasons[] = {8, 10};
constexpr int BigWheelSeason = 15;
constexpr const char* SmallWheelGuide = "UI/Guide/set_guideSeasonEvent_20m";
constexpr const char* BigWheelGuide = "UI/Guide/set_guideSeasonEvent_30m";

// Any negative index, not just -1, stands for the running season.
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

// Season 8 or 10 gives the 20m template, season 15 the 30m one, and any other season null.
const char* UI_GuideSeasonEvent2::WheelGuide(int eventIndex) {
    const int season = RunningSeason(eventIndex);
    if (season == BigWheelSeason) return BigWheelGuide;
    if (std::find(std::begin(SmallWheelSeasons), std::end(SmallWheelSeasons), season) !=
        std::end(SmallWheelSeasons))
        return SmallWheelGuide;
    return nullptr;
}

void UI_Control::UIOn_SeasonEventGuide_RouletteReward(int eventIndex) {
    // A null template ends the call here, and no screen opens.
    if (const char* guide = UI_GuideSeasonEvent2::WheelGuide(eventIndex))
        Open(eGUISetID::SeasonEventGuide_RouletteReward, {}, false, guide);
}

// The index is ignored: the same page opens whichever season is passed.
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
