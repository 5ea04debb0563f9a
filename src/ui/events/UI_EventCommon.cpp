/*
 * Loads what the derived season screens draw from and manages the one countdown handle they share,
 * with Initialize needed before anything that reads the record.
 */
#include "ui/events/UI_EventCommon.h"

#include "collections/SeasonEvents.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "ui/events/SeasonCountdown.h"
#include "ui/events/SeasonScreens.h"
#include "ui/hud/UI_Stage.h"

namespace mb {

void UI_EventCommon::Initialize() {
    curEventData = &SeasonEvents::Instance().GetSeasonEvent();
    const int season = curEventData->_index;
    AssetManager& assets = AssetManager::Instance();
    seasonTimeAsset = assets.asset_seasonTime.list.Find(season);
    seasonEventAsset = assets.asset_seasonEvent.list.Where(
        [season](const Entity_SeasonEvent::Param& row) { return row.season == season; });
    // A countdown left from an earlier opening was built on the earlier schedule row, so it ends
    // here.
    StopCoroutine(timeFlowCoroutine);
    if (Sprite* picture = header.TryGet(); picture && seasonTimeAsset) {
        const std::string own = "header_" + seasonTimeAsset->ConvertResName();
        // Without a sprite of that name the header keeps its present picture.
        if (picture->HasSprite(own)) picture->SetSprite(own);
    }
}

void UI_EventCommon::OnCloseUI() {
    StopCoroutine(timeFlowCoroutine);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->SetDotMarkOffSeasonEvent();
}

void UI_EventCommon::OnCloseButton() {
    SeasonScreens::CloseOwnScreen(gameObject());
}

void UI_EventCommon::StartRemainCountdown() {
    // The handle holds one routine; overwriting it while the old one runs would leave that one
    // impossible to stop.
    StopCoroutine(timeFlowCoroutine);
    timeFlowCoroutine = StartCoroutine(TimeFlowEventRemain(), "UI_EventCommon.TimeFlowEventRemain");
}

Routine UI_EventCommon::TimeFlowEventRemain() {
    return SeasonCountdown::ToSeasonEnd(remainTimeLabel, seasonTimeAsset);
}

Routine UI_EventCommon::TimeFlowEventRefresh() {
    return SeasonCountdown::ToMidnight(remainTimeLabel);
}

bool UI_EventCommon::IsActiveSeason() const {
    // A null record counts as inactive, so this may be asked before Initialize.
    return curEventData && curEventData->_isActive;
}

} // namespace mb
