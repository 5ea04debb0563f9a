/*
 * Rolls the weather by the phase of the day and drives what follows from it: rain or snow, rain
 * sound, the frog visitor, footprints and umbrellas. FindWeatherEffects has to run first in a
 * scene, since it collects the effects and footprint sets that the rest use through references.
 * JudgeWeather then saves a roll, if asked for one, and applies the saved weather, choosing the
 * set that FootStep plays for walking units. The rain fades and wind gusts are static routines
 * that fetch their effects again after waiting, because a scene change can take them away
 * meanwhile.
 */
#include "flow/StageWeather.h"

#include "economy/StagePort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "flow/WorldClock.h"
#include "foundation/BALANCE.h"
#include "foundation/Constants.h"
#include "foundation/Ids.h"
#include "foundation/RandomHelpers.h"
#include "foundation/ResourceManager.h"
#include "foundation/Singleton.h"
#include "foundation/defShopIndex.h"
#include "stage/Spawn.h"
#include "stage/living/BirdKeeper.h"
#include "stage/living/RainVisitor.h"
#include "state/DataManager.h"

#include <algorithm>

namespace mb {
namespace {

// The phases of the day at which the weather is rolled again.
constexpr int RollPhases[] = {1, 3, 5, 8};
constexpr int CookType = 1;
// Places of these ground tiles stir in the wind.
constexpr int WindTiles[] = {3, 4};
constexpr float CellSize = 1.5f;
constexpr float WindGap = 0.5f;
// One child per theme with a wind of its own, named by the theme's number: its gust, then its whirl.
constexpr const char* WindVariants = "windEfs";
constexpr int WindHalf = 2;
constexpr float WindHeight = -0.02f;
constexpr float UmbrellaHeight = 0.6f;
constexpr float UmbrellaTilt = 20;
constexpr float UmbrellaTiltPerIndex = 2;
constexpr float UmbrellaTurn = 135;
constexpr float MinFadeStart = 0.1f;
constexpr const char* UmbrellaName = "umbrella";
constexpr const char* KittySuffix = "_kitty";

// Footprint sets: dry forest, rain, snow, petals, sand, Halloween, autumn leaves.
constexpr int DryStep = 0, RainStep = 1, SnowStep = 2, CherryStep = 3, BeachStep = 4, HalloweenStep = 5,
              AutumnStep = 6;

bool IsBeach(int theme) {
    return theme == defThemeType::Beach_Standard || theme == defThemeType::Beach_Pink;
}

void Play(const Ref<ParticleSystem>& effect, bool on) {
    if (ParticleSystem* system = effect.TryGet()) on ? system->Play() : system->Stop();
}

ParticleSystem* FindEffect(const char* name) {
    GameObject* object = GameObject::FindInScenes(name);
    return object ? object->GetComponent<ParticleSystem>() : nullptr;
}

// Cells are centred on multiples of 1.5, so world x 3.2 and z -1.6 round to cell (2, -1).
Vector2Int ToCell(Vec3 world) {
    return {math::RoundToInt(world.x / CellSize), math::RoundToInt(world.z / CellSize)};
}

} // namespace

void StageWeather::FindWeatherEffects() {
    pt_rain = FindEffect("pt_rain");
    pt_snow = FindEffect("pt_snow");
    pt_heavySnow = FindEffect("pt_heavySnow");
    pt_seaShine = FindEffect("pt_seaShine");
    SetWind(DataManager::Instance().GetThemeType());
    if (ParticleSystem* rain = pt_rain.TryGet()) rainSound = rain->gameObject().GetComponent<AudioSource>();
    footStepTrans.clear();
    kittyFootSteps_.clear();
    GameObject* sets = GameObject::FindInScenes("footSteps");
    // The count is taken before the loop because each kitten copy is added under the same parent.
    // Reading childCount on every pass would make copies of the copies without end.
    const int count = sets ? sets->childCount() : 0;
    for (int i = 0; i < count; ++i) {
        GameObject* set = sets->GetChild(i);
        footStepTrans.emplace_back(set);
        // Each set's smaller copy for the kittens is made now, so that no walk adds objects later.
        GameObject* copy = GameObject::Instantiate(*set, sets);
        copy->SetLocalScale(DEFINE::KITTY_SCALE);
        copy->SetName(set->GetName() + KittySuffix);
        // The copy is filed under its full-sized set, which is how KittyFootStep finds it from the
        // current set.
        kittyFootSteps_[set] = Ref<ParticleSystem>(copy->GetComponent<ParticleSystem>());
    }
}

void StageWeather::SetWind(int theme) {
    // Both shores blow the standard beach's sand.
    const int variant = theme == defThemeType::Beach_Pink ? defThemeType::Beach_Standard : theme;
    GameObject* winds = GameObject::FindInScenes(WindVariants);
    GameObject* wind = winds ? winds->Find(std::to_string(variant)) : nullptr;
    GameObject* gust = wind ? wind->TryGetChild(0) : nullptr;
    GameObject* whirl = wind ? wind->TryGetChild(1) : nullptr;
    // A theme with no child of its own leaves both references empty, and the wind routines then
    // end at once.
    pt_wind = gust ? gust->GetComponent<ParticleSystem>() : nullptr;
    pt_windCircle = whirl ? whirl->GetComponent<ParticleSystem>() : nullptr;
}

bool StageWeather::IsRainy() const {
    return DataManager::Instance().mGameData.weatherType == Rain;
}

void StageWeather::JudgeWeather(bool random, bool start) {
    DataManager& dm = DataManager::Instance();
    if (random) {
        const int length = Singleton<BALANCE>::Instance().DayTimeLength;
        // With a day of 10 phases, a count of 23 is phase 3 and rolls, while 24 is phase 4 and
        // gives weather 0. A length of zero would make the remainder undefined, so it counts as
        // phase 0, which does not roll.
        const int phase = length > 0 ? dm.mGameData.timeCount % length : 0;
        int weather = 0;
        if (std::find(std::begin(RollPhases), std::end(RollPhases), phase) != std::end(RollPhases)) {
            RainVisitor::Instance().SpawnFrogOff();
            weather = RandomHelpers::GetRandom(WeatherKinds);
        } else if (RainVisitor::Instance().GetFrogType() != eNpcType::frog) {
            RainVisitor::Instance().SpawnFrogOff();
        }
        // The roll is stored before IsRainy is asked below, because that reads the saved weather
        // and not this local value.
        dm.SaveWeatherType(weather);
    }
    const bool rainy = IsRainy();
    const int theme = dm.GetThemeType();
    ShowRainEffect(rainy, start, theme);
    // Rain brings the frog; dry weather sends it home.
    if (rainy && random) {
        if (Spawn* stage = Spawn::Instance())
            stage->StartCoroutine(RainVisitor::SpawnFrog_Coroutine(eNpcType::frog), "SpawnFrog_Coroutine");
    } else if (!rainy) {
        RainVisitor::Instance().SpawnFrogOff();
    }
    const int set = FootStepSet(theme, rainy);
    // The sets are chosen by their child order in the scene. An index past the last one leaves the
    // reference empty, and FootStep then draws nothing.
    curFootStepTrans = set < int(footStepTrans.size()) ? footStepTrans[size_t(set)] : Ref<GameObject>();
    ShowUmbrella(rainy);
    GameObject* steps = curFootStepTrans.TryGet();
    pt_footStep = steps ? steps->GetComponent<ParticleSystem>() : nullptr;
}

void StageWeather::ShowRainEffect(bool rainy, bool start, int theme) {
    WorldClock& clock = WorldClock::Instance();
    // Snow has its own pair of effects, light when dry and heavy when the weather is rain, and
    // returns before the rain and its sound are touched.
    if (theme == defThemeType::Snow) {
        Play(pt_snow, !rainy);
        Play(pt_heavySnow, rainy);
        return;
    }
    if (rainy) {
        if (IsBeach(theme)) Play(pt_seaShine, false);
        // At the start the rain is simply there at full rate and volume; during play it fades in.
        if (start) {
            if (ParticleSystem* rain = pt_rain.TryGet()) {
                rain->rate = RainRate;
                rain->Play();
            }
            if (AudioSource* sound = rainSound.TryGet()) {
                sound->volume = 1;
                sound->Play();
            }
        } else {
            // Both fades share one handle, so starting either stops the other. Two running
            // together would pull the same rate up and down.
            clock.StopOnHost(coRain);
            coRain = clock.RunOnHost(ShowRainStart(), "ShowRainStart");
        }
        return;
    }
    // Rain that is falling fades out, even when start is set. Otherwise the effect and its sound
    // are just stopped.
    if (pt_rain && pt_rain->IsPlaying()) {
        clock.StopOnHost(coRain);
        coRain = clock.RunOnHost(ShowRainStop(), "ShowRainStop");
    } else {
        Play(pt_rain, false);
        if (AudioSource* sound = rainSound.TryGet()) sound->Stop();
    }
    if (IsBeach(theme)) Play(pt_seaShine, true);
}

int StageWeather::FootStepSet(int theme, bool rainy) {
    // The order matters: snow keeps its own prints even in rain, and rain overrides the prints of
    // the remaining themes.
    if (theme == defThemeType::Snow) return SnowStep;
    if (rainy) return RainStep;
    switch (theme) {
    case defThemeType::Cherry:
        return CherryStep;
    case defThemeType::Beach_Standard:
    case defThemeType::Beach_Pink:
        return BeachStep;
    case defThemeType::Halloween:
        return HalloweenStep;
    case defThemeType::Yellow_Autumn:
        return AutumnStep;
    default:
        return DryStep;
    }
}

// The rain thickens from a drop a second to its full rate in about three seconds, its sound with it.
Routine StageWeather::ShowRainStart() {
    StageWeather& weather = StageWeather::Instance();
    BirdKeeper::Instance().BirdItsRainy(true);
    ParticleSystem* rain = weather.pt_rain.TryGet();
    if (!rain) co_return;
    rain->rate = 1;
    rain->Play();
    if (AudioSource* sound = weather.rainSound.TryGet()) {
        sound->volume = 0;
        sound->Play();
    }
    while (true) {
        rain = weather.pt_rain.TryGet();
        if (!rain) co_return;
        // The step is scaled by frame time, so the fade lasts equally long at any frame rate. The
        // cap makes the test below succeed, which ends the routine at full volume.
        rain->rate = std::min(RainRate, rain->rate + RainFadePerSecond * Time::deltaTime());
        AudioSource* sound = weather.rainSound.TryGet();
        if (rain->rate >= RainRate) {
            if (sound) sound->volume = 1;
            co_return;
        }
        if (sound) sound->volume = rain->rate / RainRate;
        co_await WaitFrame{};
    }
}

// The rain thins to nothing at the same pace, then it and its sound stop.
Routine StageWeather::ShowRainStop() {
    StageWeather& weather = StageWeather::Instance();
    BirdKeeper::Instance().BirdItsRainy(false);
    ParticleSystem* rain = weather.pt_rain.TryGet();
    if (!rain) co_return;
    // The volume is the share left of the rate the fade began with: from 20, a rate of 5 sounds at
    // 0.25. The floor of 0.1 keeps the divisor away from zero when the fade begins with hardly any
    // rain.
    const float startRate = std::max(MinFadeStart, rain->rate);
    if (AudioSource* sound = weather.rainSound.TryGet()) sound->volume = 1;
    while (rain->rate > 0) {
        rain->rate = std::max(0.0f, rain->rate - RainFadePerSecond * Time::deltaTime());
        if (AudioSource* sound = weather.rainSound.TryGet()) sound->volume = rain->rate / startRate;
        co_await WaitFrame{};
        // The pointer may not outlive the wait, so it is fetched anew before the loop condition
        // reads it.
        rain = weather.pt_rain.TryGet();
        if (!rain) co_return;
    }
    rain->Stop();
    if (AudioSource* sound = weather.rainSound.TryGet()) sound->Stop();
}

void StageWeather::ShowUmbrella(bool on) {
    DataManager& dm = DataManager::Instance();
    // Nothing happens before the umbrella is bought, or when the request disagrees with the saved
    // weather.
    if (!dm.IsAlreadyPurchase(defShopIndex::Umbrella) || on != IsRainy()) return;
    const bool snow = dm.GetThemeType() == defThemeType::Snow;
    for (const std::shared_ptr<Work>& work : StagePort::Current().Works()) {
        GameObject* place = work->_place.TryGet();
        if (!place || work->Type() != CookType) continue;
        GameObject* umbrella = place->Find(UmbrellaName);
        if (!on) {
            // The umbrella is hidden, not destroyed, so the next rain can show the same one.
            if (umbrella) umbrella->SetActive(false);
            continue;
        }
        if (!umbrella) {
            const std::string& path = ResourceManager::Instance().umbrella_og;
            if (path.empty() || !Templates::Exists(path)) continue;
            umbrella = Templates::Instantiate(path, place);
            umbrella->SetLocalPosition(Vec3(0, UmbrellaHeight, 0));
            // The place's own turn is undone, so umbrellas face the same way in the world: under a
            // place turned 90 degrees the local turn is -90.
            umbrella->SetLocalRotation(math::Euler(0, -place->eulerAngles().y, 0));
            // The tilt varies with the place's index so that neighbours differ: index 0 leans 20
            // degrees and index 3 leans 14.
            if (umbrella->childCount() > 0)
                umbrella->GetChild(0)->SetLocalRotation(
                    math::Euler(0, UmbrellaTurn, UmbrellaTilt - UmbrellaTiltPerIndex * float(work->Index())));
            umbrella->SetLocalScale(Vec3(0));
            // The lookup above goes by this name; without it each rain would add another umbrella
            // to the place.
            umbrella->SetName(UmbrellaName);
        }
        umbrella->SetActive(true);
        // The children are alternative looks. All are hidden, then the second is shown in snow or
        // the first otherwise, so a change of theme swaps the look.
        for (int i = 0; i < umbrella->childCount(); ++i)
            umbrella->GetChild(i)->SetActive(false);
        const int shown = snow ? 1 : 0;
        if (shown < umbrella->childCount()) umbrella->GetChild(shown)->SetActive(true);
    }
}

Routine StageWeather::WindEffect() {
    StageWeather& weather = StageWeather::Instance();
    Camera* camera = Camera::main();
    if (!weather.pt_wind || !camera) co_return;
    // The middle of the view, where its ray meets the ground.
    const Vec3 from = camera->ViewportToWorldPoint(Vec3(0.5f, 0.5f, 0));
    const Vec3 forward = camera->transform().forward();
    // A view that is level or looks upward never meets the ground ahead, and a level one would
    // divide by zero below.
    if (forward.y >= 0) co_return;
    // From height 10 with a forward y of -0.5, the ray travels 20 units to reach y 0.
    const Vec3 ground = from + forward * (-from.y / forward.y);
    const Vector2Int c = ToCell(ground);
    const Vector2Int around[] = {c,
                                 c + Vector2Int(1, 1),
                                 c + Vector2Int(-1, -1),
                                 c + Vector2Int(0, 1),
                                 c + Vector2Int(0, -1),
                                 c + Vector2Int(1, 0),
                                 c + Vector2Int(-1, 0),
                                 c + Vector2Int(1, -1),
                                 c + Vector2Int(-1, 1)};
    // Of the nine cells around the middle of the view, those holding a place on a wind tile are
    // kept, the middle one first. The break keeps a cell from being listed twice when several
    // places share it.
    std::vector<Vector2Int> cells;
    for (Vector2Int cell : around)
        for (const std::shared_ptr<Work>& work : StagePort::Current().Works())
            if (work->_data && work->_asset && work->_data->_pos == cell &&
                std::find(std::begin(WindTiles), std::end(WindTiles), work->_asset->baseTile) !=
                    std::end(WindTiles)) {
                cells.push_back(cell);
                break;
            }
    // The whirls run as a routine of their own, so they play while the gusts below go on.
    WorldClock::Instance().RunOnHost(WindEffect2(cells), "WindEffect2");
    // The gusts' lanes are shuffled in a copy and written back, so each wind starts from the order
    // the last one left.
    std::vector<int> order(weather.windOrderIndex.begin(), weather.windOrderIndex.end());
    RandomHelpers::ShuffleArray(order);
    std::copy(order.begin(), order.end(), weather.windOrderIndex.begin());
    for (int i = 0; i < WindLength; ++i) {
        ParticleSystem* wind = weather.pt_wind.TryGet();
        if (!wind) co_return;
        // The stored index picks the lane across the view: with c at (4, 2), index 2 gives x (0 +
        // 0.5 + 4) * 1.5 = 6.75, and z is 3 - 2 = 1.
        wind->gameObject().SetPosition(
            Vec3((float(weather.windOrderIndex[size_t(i)] - WindHalf) + 0.5f + float(c.x)) * CellSize,
                 WindHeight, float(c.y) * CellSize - float(WindHalf)));
        wind->Play();
        co_await WaitSeconds{WindGap};
    }
}

// Little whirls over the places in the gust's way, one after another.
Routine StageWeather::WindEffect2(std::vector<Vector2Int> cells) {
    if (!StageWeather::Instance().pt_windCircle) co_return;
    // This wait comes on top of the one in the loop, so the first whirl appears after a second and
    // the others follow every half second.
    co_await WaitSeconds{WindGap};
    for (Vector2Int cell : cells) {
        co_await WaitSeconds{WindGap};
        ParticleSystem* circle = StageWeather::Instance().pt_windCircle.TryGet();
        if (!circle) co_return;
        circle->gameObject().SetPosition(Vec3(float(cell.x) * CellSize, 0, float(cell.y) * CellSize));
        circle->Play();
    }
}

void StageWeather::FootStep(const Unit& unit) {
    if (!curFootStepTrans || !unit.isDrawFootStep) return;
    GameObject* body = unit._body.TryGet();
    MeshRenderer* look = body ? body->GetComponentInChildren<MeshRenderer>() : nullptr;
    NavMeshAgent* agent = unit._agent.TryGet();
    // No print is left by a unit without a body, out of sight or off the walkable mesh. A unit
    // that lacks a renderer or an agent is not held back by that test.
    if (!body || (look && !look->isVisible()) || (agent && !agent->isOnNavMesh())) return;
    if (!pt_footStep) pt_footStep = curFootStepTrans->GetComponent<ParticleSystem>();
    ParticleSystem* effect = unit.IsKitty() ? KittyFootStep() : pt_footStep.TryGet();
    if (!effect) return;
    // Units share the set's single effect, so it is moved to the body before it plays; the other
    // way round the print would start where the last unit stepped.
    effect->gameObject().SetPosition(body->position());
    effect->Play();
}

// A kitten's footprints are the smaller copy of the set, made with the sets.
ParticleSystem* StageWeather::KittyFootStep() {
    // A set with no copy on file gives an empty reference, and the kitten then leaves no print.
    auto cached = kittyFootSteps_.find(curFootStepTrans.TryGet());
    pt_footStep_kitty = cached != kittyFootSteps_.end() ? cached->second : Ref<ParticleSystem>();
    return pt_footStep_kitty.TryGet();
}

} // namespace mb
