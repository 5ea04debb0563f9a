#pragma once
#include "engine/core/Color.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace mb {

class ParticleSystem;
class Work;

// The forest's night, a group of the stage's world owner: the last phases of each day of the world's
// time count. At nightfall and daybreak the world's light blends over two seconds (the renderer tints
// the world and lights the lamps' pools and halos from it), the places' lamps switch one after another,
// fireflies (or ghosts) come out with the night's sound, and the ghost funds its night energy.
class StageNight : public MethodGroup<StageNight> {
public:
    // The light moves this share of the way each second: two seconds from day to night.
    static constexpr float BlendPerSecond = 0.5f;
    // The day's phases, of which the last ones are night; ChangeNight jumps to the next change.
    static constexpr int PhasesPerDay = 10, NightPhase = 7, NextMorningPhase = 11;
    static constexpr Color DayAmbient{1, 1, 1, 1};
    static constexpr Color RainyAmbient{0.9f, 0.95f, 1, 1};
    // The HUD's table at night, and by day in the snow.
    static constexpr Color NightHud{208 / 255.0f, 194 / 255.0f, 1, 1};
    static constexpr Color SnowHud{235 / 255.0f, 248 / 255.0f, 1, 1};
    // At nightfall during play the lamps light one place after another.
    static constexpr float LampStepSeconds = 0.1f;
    static constexpr const char* LampTemplate = "Lamp/lamp{0}";

    bool isNight = false;

    // Finds day or night from the time count and lights the world for it: at once (direct) or
    // blended; isChange also wakes or stills the ghost; start sets the lamps whatever the change.
    void CheckNight(bool direct, bool isChange, bool start);
    // The tester's switch: the time count jumps to the next nightfall or morning.
    void ChangeNight();
    void ChangeAmbientColor(bool direct, bool force);
    Color GetTargetAmbientColor() const;
    Color GetTargetHudColor() const;
    float GetTargetNight() const { return isNight ? 1.0f : 0.0f; }

    // The path of the lamp's template, of the saved lamp type when lampType is -1, kept until
    // forceRefresh; empty when there is no such lamp.
    const std::string& GetLampOg(bool forceRefresh, int lampType);
    // The light of a place's lamp, when it has one in its holder.
    static void WorkTorchOn(const Work& work, bool on);
    void HandLightOn_Direct(bool on);
    void FindNightEffects();

    Ref<ParticleSystem> pt_fireFly, pt_ghost;

private:
    static Routine ChangeAmbient(Color fromAmbient, Color toAmbient, float fromNight, float toNight,
                                 Color fromHud, Color toHud);
    static Routine HandLightOn(bool on);
    void GhostNight() const;
    void NightEnvironment() const;

    RoutineHandle coChangeAmbient, coHandLight;
    std::string lamp_og;
};

} // namespace mb
