#include "ui/tutorial/StageTrackIcons.h"

#include "collections/Achievements.h"
#include "collections/Missions.h"
#include "engine/core/GameObject.h"
#include "ui/hud/UI_Stage.h"

namespace mb {

void StageTrackIcons::CheckBoardAll() {
    CheckBoard(Achievements::Instance().CheckAchieveAll() >= 0 || Missions::Instance().CheckMissionAll());
}

void StageTrackIcons::CheckBoard(bool on) {
    UI_Stage& hud = HudOf(*this);
    if (GameObject* button = hud.bt_quest.TryGet()) hud.SetDotMark(*button, on, 0, 0);
}

} // namespace mb
