/*
 * Maps a screen's id to the reason the current game state keeps it shut, by asking the live
 * singletons at the moment of the call. Nothing is cached, so the answer can change as items,
 * seasons or scenes do. An empty string means no reason was found.
 */
#include "ScreenConditions.h"

#include "collections/MainEvents.h"
#include "economy/Production.h"
#include "flow/SceneFlow.h"
#include "foundation/AssetManager.h"
#include "foundation/Ids.h"
#include "state/DataManager.h"
#include "ui/cats/UI_CatChange.h"
#include "ui/events/UI_GuideSeasonEvent2.h"

#include <algorithm>

namespace mb {
namespace {

bool SeasonHasCrane() {
    DataManager& dm = DataManager::Instance();
    // Checked first, so that the index of a season that is not running never matches a ball row.
    if (!dm.IsSeasonEventActive()) return false;
    const int season = dm.GetSeasonEvent()._index;
    const auto& balls = AssetManager::Instance().asset_ball.list;
    return std::any_of(balls.begin(), balls.end(), [&](const auto* row) { return row->eventType == season; });
}

} // namespace

std::string WhyShutHere(eGUISetID id) {
    switch (id) {
    case eGUISetID::TicketAds:
        return Production::Instance().GetWorkData(defWorkIndex::Sloth) ? "" : "no sloth's hut";
    case eGUISetID::ChangeSelectCat:
        return DataManager::Instance().GetConsumableItem(UI_CatChange::ChangeItem) > 0
                   ? ""
                   : "no type-change item";
    case eGUISetID::EventBeginner:
        return MainEvents::Instance().IsEnableMainEvent() ? "" : "the beginner's track is closed";
    // These screens share one condition: they need a season that IsSeasonEventActive accepts.
    case eGUISetID::EventDailySeason:
    case eGUISetID::SeasonEvent_Holloween:
    case eGUISetID::SeasonEvent_Xmas:
    case eGUISetID::SeasonEvent_NewYear:
    case eGUISetID::SeasonEvent_Valentine:
    case eGUISetID::SeasonEvent_Shop:
    case eGUISetID::SeasonEvent_CatGiftReward:
    case eGUISetID::EventGuide_MissionShop:
        return DataManager::Instance().IsSeasonEventActive() ? "" : "no season for this town";
    case eGUISetID::CollectGuest:
        // Reads the event's own flag instead of IsSeasonEventActive, so this screen's answer can
        // differ from that of the season screens above.
        return DataManager::Instance().GetSeasonEvent()._isActive ? "" : "no season";
    case eGUISetID::Event_Crane:
        return SeasonHasCrane() ? "" : "no season with a crane";
    case eGUISetID::SeasonEventGuide_RouletteReward:
        return UI_GuideSeasonEvent2::WheelGuide(-1) ? "" : "no season with a lucky wheel";
    case eGUISetID::CatTower_PropStorage:
    case eGUISetID::CatTower_ExpandTower:
        return SceneFlow::IsTowerScene() ? "" : "only in the cat tower";
    // A screen not listed has no excuse for staying shut; one that gains a condition needs a case
    // here.
    default:
        return "";
    }
}

} // namespace mb
