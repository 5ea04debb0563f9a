/*
 * Decides whether it is night and brings light, HUD tint, lamps, particles, sound and the ghost
 * into line with it. CheckNight stores the answer in isNight first, and the other steps read it
 * from there. Light and lamps change at once, or through routines on the world clock's host, each
 * with a handle so that a new change replaces the one still running. Sound and fireflies also
 * depend on theme and rain, so they are set again at each check.
 */
#include "flow/StageNight.h"

#include "economy/StagePort.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Lighting.h"
#include "flow/SoundManager.h"
#include "flow/StageWeather.h"
#include "flow/WorldClock.h"
#include "foundation/Ids.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// The environment loops by kind.
constexpr int NoEnviSound = -1, ForestNight = 0, SeaWave = 1, HalloweenNight = 2;

// Gives null when the scene lacks the object or its particle system; Play below then does nothing
// for that effect.
ParticleSystem* FindEffect(const char* name) {
    GameObject* object = GameObject::FindInScenes(name);
    return object ? object->GetComponent<ParticleSystem>() : nullptr;
}

void Play(const Ref<ParticleSystem>& effect, bool on) {
    if (ParticleSystem* system = effect.TryGet()) on ? system->Play() : system->Stop();
}

} // namespace

void StageNight::FindNightEffects() {
    pt_fireFly = FindEffect("pt_fireFly");
    pt_ghost = FindEffect("pt_ghost");
}

void StageNight::CheckNight(bool direct, bool isChange, bool start) {
    const bool wasNight = isNight;
    isNight = DataManager::Instance().IsNight();
    // This runs even when day or night has not changed, since rain and theme alter the target
    // colour too. isNight must already be up to date, as the targets are worked out from it.
    ChangeAmbientColor(direct, false);
    if (wasNight != isNight || start) {
        WorldClock& clock = WorldClock::Instance();
        // A lamp sequence still under way is stopped first, or it would go on switching lamps the
        // old way behind the new one.
        clock.StopOnHost(coHandLight);
        if (direct || !clock.HasClockHost())
            HandLightOn_Direct(isNight);
        else
            coHandLight = clock.RunOnHost(HandLightOn(isNight), "HandLightOn");
    }
    if (isChange) GhostNight();
    NightEnvironment();
}

// By theme: the sea sounds day and night on the beach, with fireflies on dry nights; a Halloween night
// has its own sound and ghosts; elsewhere a dry night brings the forest's night sound and fireflies.
void StageNight::NightEnvironment() const {
    const int theme = DataManager::Instance().GetThemeType();
    const bool dryNight = isNight && !StageWeather::Instance().IsRainy();
    int sound = NoEnviSound;
    bool fireflies = false, ghosts = false;
    if (theme == defThemeType::Beach_Standard || theme == defThemeType::Beach_Pink) {
        sound = SeaWave;
        fireflies = dryNight;
    } else if (theme == defThemeType::Halloween) {
        sound = isNight ? HalloweenNight : NoEnviSound;
        ghosts = isNight;
    } else {
        sound = dryNight ? ForestNight : NoEnviSound;
        fireflies = dryNight;
    }
    // Silence has to be asked for with EnviSoundOff: EnviSoundOn ignores -1 and would leave the
    // former loop sounding.
    if (sound == NoEnviSound)
        SoundManager::Instance().EnviSoundOff();
    else
        SoundManager::Instance().EnviSoundOn(sound);
    Play(pt_fireFly, fireflies);
    Play(pt_ghost, ghosts);
}

const std::string& StageNight::GetLampOg(bool forceRefresh, int lampType) {
    // A kept path wins over lampType, so asking for another type needs forceRefresh. Type 3 gives
    // "Lamp/lamp3"; when that template is missing nothing is kept, and the next call looks again.
    if (forceRefresh) lamp_og.clear();
    if (!lamp_og.empty()) return lamp_og;
    if (lampType == -1) lampType = DataManager::Instance().mGameData.lampType;
    const std::string path = Format(LampTemplate, lampType);
    if (Templates::Exists(path)) lamp_og = path;
    return lamp_og;
}

void StageNight::WorkTorchOn(const Work& work, bool on) {
    // The light sits three levels down, each time the first child: torch, holder, lamp, light. A
    // break anywhere in the chain leaves the place alone.
    GameObject* torch = work._torch.TryGet();
    GameObject* holder = torch ? torch->TryGetChild(0) : nullptr;
    GameObject* lamp = holder ? holder->TryGetChild(0) : nullptr;
    if (GameObject* light = lamp ? lamp->TryGetChild(0) : nullptr) light->SetActive(on);
}

void StageNight::HandLightOn_Direct(bool on) {
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works())
        WorkTorchOn(*work, on);
}

// One place's lamp after another, over the places standing when the change began.
Routine StageNight::HandLightOn(bool on) {
    // The copied list holds its places alive and stays valid if the stage's list changes during
    // the waits. With 20 places the sequence takes about two seconds.
    const std::vector<std::shared_ptr<Work>> works = StagePort::Current().Works();
    for (const std::shared_ptr<Work>& work : works) {
        WorkTorchOn(*work, on);
        co_await WaitSeconds{LampStepSeconds};
    }
}

void StageNight::ChangeNight() {
    DataManager& dm = DataManager::Instance();
    const int count = dm.mGameData.timeCount;
    const int phase = count % PhasesPerDay;
    // A count of 23 is phase 3 and becomes 27, the first night phase. A count of 28 is phase 8 and
    // becomes 31, phase 1 of the next day. The count is saved before CheckNight asks for day or
    // night.
    dm.SaveTimeCount(count - phase + (phase < NightPhase ? NightPhase : NextMorningPhase));
    CheckNight(false, true, false);
}

Color StageNight::GetTargetAmbientColor() const {
    // The night's colour is the renderer's night tint, reached through the night amount.
    if (!isNight && StageWeather::Instance().IsRainy() &&
        DataManager::Instance().GetThemeType() != defThemeType::Snow)
        return RainyAmbient;
    return DayAmbient;
}

Color StageNight::GetTargetHudColor() const {
    if (isNight) return NightHud;
    return DataManager::Instance().GetThemeType() == defThemeType::Snow ? SnowHud : Color::White();
}

// The HUD's table is tinted along with the world's light.
void StageNight::ChangeAmbientColor(bool direct, bool force) {
    const Color target = GetTargetAmbientColor();
    const float targetNight = GetTargetNight();
    // The HUD colour takes no part in this test, so a change that touches it alone, such as dry
    // daytime snow, needs force.
    if (Lighting::ambient() == target && Lighting::night() == targetNight && !force) return;
    const Color targetHud = GetTargetHudColor();
    UI_Stage* hud = UI_Stage::Instance();
    WorldClock& clock = WorldClock::Instance();
    clock.StopOnHost(coChangeAmbient);
    if (direct || !clock.HasClockHost()) {
        Lighting::SetAmbient(target);
        Lighting::SetNight(targetNight);
        if (hud) hud->SetByUIColor(targetHud);
        return;
    }
    // The blend sets out from the colours showing now, so one that interrupts another goes on
    // without a jump.
    const Color fromHud = hud ? hud->GetUIColor() : Color::White();
    coChangeAmbient = clock.RunOnHost(
        ChangeAmbient(Lighting::ambient(), target, Lighting::night(), targetNight, fromHud, targetHud),
        "ChangeAmbient");
}

Routine StageNight::ChangeAmbient(Color fromAmbient, Color toAmbient, float fromNight, float toNight,
                                  Color fromHud, Color toHud) {
    float share = 0;
    while (true) {
        // A frame of 0.02 seconds adds 0.01, so the blend takes about 100 frames. The cap at 1
        // keeps the last step from overshooting the target and ends the loop.
        share = std::min(1.0f, share + BlendPerSecond * Time::deltaTime());
        Lighting::SetAmbient(Color::Lerp(fromAmbient, toAmbient, share));
        Lighting::SetNight(fromNight + (toNight - fromNight) * share);
        if (UI_Stage* hud = UI_Stage::Instance()) hud->SetByUIColor(Color::Lerp(fromHud, toHud, share));
        if (share >= 1) break;
        co_await WaitFrame{};
    }
}

// The ghost glows and funds its night energy at night, and rests by day.
void StageNight::GhostNight() const {
    std::shared_ptr<Work> ghost = StagePort::Current().GetWork(WorkIndex::Ghost);
    if (!ghost) return;
    ParticleSystem* glow = ghost->_particle.TryGet();
    if (!isNight) {
        if (glow) glow->Stop();
        return;
    }
    if (!glow) {
        // Without a glow effect the energy is still funded, just with no position to rise from.
        DataManager::Instance().FundGhostEnergy();
        return;
    }
    glow->Play();
    // The night energy rises from the effect's first child.
    GameObject* from = glow->gameObject().TryGetChild(0);
    DataManager::Instance().FundGhostEnergy(from ? from->position() : glow->gameObject().position());
}

} // namespace mb
