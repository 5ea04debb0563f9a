#include "flow/StageNight.h"

#include "economy/StagePort.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/Time.h"
#include "engine/render/Lighting.h"
#include "flow/WorldClock.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {

void StageNight::CheckNight(bool direct, bool isChange, bool start) {
    isNight = DataManager::Instance().IsNight();
    ChangeAmbientColor(direct, false);
    if (isChange) GhostNight();
    // PENDING(Sound): by theme, the night's forest, sea or Halloween sound plays, and the fireflies or
    // ghosts show, while it does not rain.
}

void StageNight::ChangeNight() {
    DataManager& dm = DataManager::Instance();
    const int count = dm.mGameData.timeCount;
    const int phase = count % PhasesPerDay;
    dm.SaveTimeCount(count - phase + (phase < NightPhase ? NightPhase : NextMorningPhase));
    CheckNight(false, true, false);
}

Color StageNight::GetTargetAmbientColor() const {
    // PENDING(Weather): in rain outside the snow theme the daylight is RainyAmbient.
    return DayAmbient;
}

void StageNight::ChangeAmbientColor(bool direct, bool force) {
    const Color target = GetTargetAmbientColor();
    const float targetNight = GetTargetNight();
    if (Lighting::ambient() == target && Lighting::night() == targetNight && !force) return;
    // PENDING(The HUD): the HUD's background table takes the night (208, 194, 255) or snow tint with the
    // light.
    WorldClock& clock = WorldClock::Instance();
    clock.StopOnHost(coChangeAmbient);
    if (direct || !clock.HasClockHost()) {
        Lighting::SetAmbient(target);
        Lighting::SetNight(targetNight);
        return;
    }
    coChangeAmbient = clock.RunOnHost(
        ChangeAmbient(Lighting::ambient(), target, Lighting::night(), targetNight), "ChangeAmbient");
}

Routine StageNight::ChangeAmbient(Color fromAmbient, Color toAmbient, float fromNight, float toNight) {
    float share = 0;
    while (true) {
        share = std::min(1.0f, share + BlendPerSecond * Time::deltaTime());
        Lighting::SetAmbient(Color::Lerp(fromAmbient, toAmbient, share));
        Lighting::SetNight(fromNight + (toNight - fromNight) * share);
        if (share >= 1) break;
        co_await WaitFrame{};
    }
}

// The ghost glows and funds its night energy at night, and rests by day.
void StageNight::GhostNight() const {
    std::shared_ptr<Work> ghost = StagePort::Current().GetWork(WorkIndex::Ghost);
    if (!ghost || !isNight) return;
    // PENDING(The forest): the ghost's particle effect plays at night, stops by day, and its night energy
    // rises from the effect's first child.
    DataManager::Instance().FundGhostEnergy();
}

} // namespace mb
