#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "state/SlotCodec.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace mb {

class AudioSource;
class GameObject;
class ParticleSystem;
class Unit;

// The forest's weather, a group of the stage's world owner: clear or rain, rolled again at four
// phases of each day. Rain fades in and out with its sound (heavy snow in the snow theme), opens the
// umbrellas of the cooking places and changes the footprints under walking cats; in dry weather gusts
// of wind cross the middle of the screen.
class StageWeather : public MethodGroup<StageWeather> {
public:
    static constexpr int Rain = 2;
    static constexpr int WeatherKinds = 3;
    // The rain's full rate and how fast it fades toward it or to nothing, per second.
    static constexpr float RainRate = 650, RainFadePerSecond = 220;
    static constexpr int WindLength = 4;
    static constexpr int FootStepSets = 7;

    // Rolls the weather at its phases (random) and shows it; start shows rain at once.
    void JudgeWeather(bool random, bool start);
    bool IsRainy() const;
    void ShowUmbrella(bool on);
    // A gust over the places round the middle of the screen.
    Routine WindEffect();
    // Footprints under a walking cat.
    void FootStep(const Unit& unit);
    // The effects the stage's scene brings, found by name when the stage is built.
    void FindWeatherEffects();
    // The theme's gust and whirls (none when the theme has no wind of its own).
    void SetWind(int theme);

    Ref<ParticleSystem> pt_rain, pt_snow, pt_heavySnow, pt_seaShine, pt_wind, pt_windCircle;
    Ref<AudioSource> rainSound;
    std::vector<Ref<GameObject>> footStepTrans;
    Ref<GameObject> curFootStepTrans;
    Ref<ParticleSystem> pt_footStep, pt_footStep_kitty;
    std::array<int, WindLength> windOrderIndex{0, 1, 2, 3};

private:
    static Routine ShowRainStart();
    static Routine ShowRainStop();
    static Routine WindEffect2(std::vector<Vector2Int> cells);
    int FootStepSet(int theme, bool rainy);
    void ShowRainEffect(bool rainy, bool start, int theme);
    ParticleSystem* KittyFootStep();

    RoutineHandle coRain;
    std::map<const GameObject*, Ref<ParticleSystem>> kittyFootSteps_;
};

} // namespace mb
