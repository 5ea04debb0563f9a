/*
 * Fills a dice board guide with the picture of the season's last lap reward and the number of lap
 * rewards. The work is done each time the object is enabled, but the sheet is read only when the
 * season differs from the one loaded before.
 */
#include "ui/events/UI_EventGuideController_Dravell.h"

#include "collections/SeasonEvents.h"
#include "economy/RewardTitles.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/AssetManager.h"
#include "ui/framework/ScreenParts.h"

namespace mb {
namespace {

const RegisterComponent<UI_EventGuideController_Dravell> registration("UI_EventGuideController_Dravell");

} // namespace

void UI_EventGuideController_Dravell::OnEnable() {
    ScreenParts::Show(hideObj, false);
    if (Sprite* mark = limited.TryGet()) mark->gameObject().SetActive(false);
    Sprite* icon = rewardItemIcon.TryGet();
    Label* round = rewardItemRound.TryGet();
    const int season = SeasonEvents::Instance().GetSeasonEvent()._index;
    // The season is noted only once both the icon and the label are there, so a missing part
    // leaves the next enabling free to try again.
    if (season == loadedSeason || !icon || !round) return;
    loadedSeason = season;
    curSeasonAsset =
        AssetManager::Instance().asset_DiceBoard.list.Where([season](const Entity_DiceBoard::Param& row) {
            return row.season == season && row.type == DiceRewardType::Complete;
        });
    if (curSeasonAsset.empty()) return;
    // The picture is the last lap reward's own; the label reads the lap it comes at.
    const Entity_DiceBoard::Param& last = *curSeasonAsset.back();
    // Takes the last matching row in sheet order and the row count as its lap: eight Complete rows
    // give "8".
    RewardTitles::Instance().SetRewardIcon(last.rewardType, last.rewardValue, icon, nullptr, "", false);
    round->SetText(std::to_string(curSeasonAsset.size()));
}

} // namespace mb
