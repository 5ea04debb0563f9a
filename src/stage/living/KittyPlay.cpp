/*
 * Drives kittens between resting at home, outings to other work places and calls to the butterfly.
 * House motions enter through Impact_Kitty, which counts them on the house and at times starts
 * Kitty_Play, the coroutine that walks the kitten round and sends it home. The unit's _motionIndex
 * is the shared state: the butterfly call reads it to pick a kitten and sets it to
 * CalledToButterfly. A kitten on the field is then sent directly, one at home by the watch
 * coroutine kept in the house's _coroutine.
 */
#include "stage/living/KittyPlay.h"

#include "cats/CatPets.h"
#include "cats/KittyRoutines.h"
#include "cats/UnitFactory.h"
#include "cats/UnitMoves.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/GameManager.h"
#include "foundation/OrvetCoroutine.h"
#include "foundation/RandomHelpers.h"
#include "stage/Spawn.h"
#include "stage/WorkAnimationEvents.h"
#include "stage/living/ButterflyVisit.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>

namespace mb {
namespace {

// The order matters: KittyGotoButterfly treats every value up to OnField as free to be called.
enum KittyMotion { AtHome = 0, Moving = 1, OnField = 2, CalledToButterfly = 3 };
enum RestIndex { CountMotion = 0, RollMotion = 1 };

// Rolls of an outing: each is 0..MaxIndex-1; above OtherWorkIndex the kitten visits another work.
constexpr int MaxIndex = 10, OtherWorkIndex = 5, FirstRoll = 6;
// The first decisions of an outing always visit another work.
constexpr int ForcedVisits = 2;
// A set is three rest motions; the house's motions only play their effect below this draw.
constexpr int MotionsPerSet = 2, OutingChanceBelow = 3, RollOverFrom = 4;
constexpr float PlaySpeed = 1.2f, WalkTurn = 20;
constexpr float PauseFade = 0.45f, RunFade = 0.04f, PauseMin = 0.5f, PauseMax = 2;
const WaitSeconds PauseStart{0.2f};
constexpr int LastVisitNone = -1;

// A non-zero value marks the kitten as away; a house without data counts as at home.
bool IsAway(const Work& house) {
    return house._data && house._data->_currentValue != 0;
}

void PlayHouseEffect(Work& house) {
    if (house._particle) house._particle->Play();
    // A looping source is left alone; only one-shot sounds are started with the motion.
    if (AudioSource* audio = house._audio.TryGet())
        if (audio->enabled() && !audio->loop) audio->Play();
}

} // namespace

void KittyPlay::Impact_Kitty(const std::shared_ptr<Unit>& unit, int index) {
    std::shared_ptr<Work> house = unit->_work.lock();
    if (!house || IsAway(*house) || unit->_workingFinish) return;
    Spawn* stage = Spawn::Instance();
    if (!stage) return;
    // The watch is started before the check for a call, so a kitten called while no watch ran
    // still gets one at its next house motion.
    if (!Routines::IsRunning(house->_coroutine))
        house->_coroutine = stage->StartCoroutine(Check_KittyState(house, unit), "Check_KittyState");
    if (unit->_motionIndex == CalledToButterfly) return;
    if (index == RollMotion) {
        // Draws 4 to 9 of 0 to 9 roll the kitten over, six times in ten.
        if (RandomHelpers::GetRandom(MaxIndex) >= RollOverFrom && unit->_anim)
            unit->_anim->SetTrigger("rollOver");
        return;
    }
    if (index != CountMotion) return;
    // The count is read before this motion is added. With a work count of 2, six motions complete
    // two sets and the seventh makes the draw.
    const int setsBefore = house->_workCount;
    ++house->_etc1;
    if (setsBefore >= WorkAnimationEvents::GetWorkCount(*house)) {
        house->_workCount = 0;
        // Draws 3 to 9 send the kitten out, seven times in ten; otherwise the sets are counted
        // afresh and this motion plays its effect as usual.
        if (RandomHelpers::GetRandom(MaxIndex) >= OutingChanceBelow) {
            Kitty_PlayCoroutine(unit);
            // Out on the field the call is handled by KittyGotoButterfly_Coroutine; a watch still
            // running would see the same state and send the kitten a second time.
            stage->StopCoroutine(house->_coroutine);
            house->_coroutine = {};
            return;
        }
    } else if (house->_etc1 > MotionsPerSet) {
        house->_etc1 = 0;
        ++house->_workCount;
    }
    PlayHouseEffect(*house);
}

Routine KittyPlay::Check_KittyState(std::shared_ptr<Work> work, std::shared_ptr<Unit> unit) {
    while (true) {
        co_await WaitFrame{};
        if (unit->_motionIndex != CalledToButterfly) continue;
        KittyGotoButterfly_Inner(unit, false);
        work->_workCount = 0;
        work->_etc1 = 0;
        // The handle is cleared as the watch ends, and the counters restart so that the kitten's
        // next stay begins a new count.
        work->_coroutine = {};
        co_return;
    }
}

void KittyPlay::Kitty_PlayCoroutine(const std::shared_ptr<Unit>& unit) {
    // One move coroutine per unit: two would steer the same agent and body.
    OrvetCoroutine::Stop(unit->_moveCoroutine);
    unit->_moveCoroutine = OrvetCoroutine::Start(Kitty_Play(unit), "Kitty_Play");
}

std::shared_ptr<Work> KittyPlay::NextVisit(const Work& house, int lastTargetWorkId) {
    std::vector<std::shared_ptr<Work>> candidates;
    for (const std::shared_ptr<Work>& work : WorkRegistry::Instance().works) {
        if (!work->_data || work->_data->_id == house._data->_id) continue;
        if (work->_data->isStoredAtFacilityStorage() || !work->_place) continue;
        // With a single other work, the first call returns it and the second finds nothing, which
        // ends the outing after one visit.
        if (work->_data->_id == lastTargetWorkId) continue;
        candidates.push_back(work);
    }
    if (candidates.empty()) return nullptr;
    return candidates[RandomHelpers::GetRandom(int(candidates.size()))];
}

Routine KittyPlay::Kitty_Play(std::shared_ptr<Unit> unit) {
    // Moving makes a butterfly call wait until the kitten has left the house and OnField is set.
    unit->_motionIndex = Moving;
    co_await KittyRoutines::Kitty_ExitHouse(unit);
    std::shared_ptr<Work> house = unit->_work.lock();
    // Leaving the house takes time, so everything used below is checked only after it.
    if (!house || !house->_data || !unit->_agent || !unit->_body) co_return;
    if (unit->_anim) unit->_anim->SetBool("justRun", false);
    NavMeshAgent& agent = *unit->_agent;
    agent.speed = PlaySpeed;
    agent.SetEnabled(true);
    agent.Warp(unit->_body->position());
    agent.Resume();
    unit->_motionIndex = OnField;
    if (!unit->_path) unit->_path = std::make_shared<NavMeshPath>();
    int otherWorkCount = 0, lastTargetWorkId = LastVisitNone;
    int roll = FirstRoll;
    while (roll > OtherWorkIndex) {
        // The agent stood still at the last stop; it walks on from where the body is.
        agent.SetEnabled(true);
        agent.Warp(unit->_body->position());
        agent.Resume();
        std::shared_ptr<Work> target = NextVisit(*house, lastTargetWorkId);
        // With no other work to visit the outing is over.
        if (!target) break;
        lastTargetWorkId = target->_data->_id;
        const Vec3 targetPos = UnitMoves::WorkAroundPos(*target, -1);
        unit->_path->ClearCorners();
        // The path is asked for again each frame until one is found; body and agent may vanish
        // meanwhile, so they are checked after each wait.
        while (!agent.CalculatePath(targetPos, *unit->_path)) {
            co_await WaitFrame{};
            if (!unit->_body || !unit->_agent) co_return;
        }
        agent.SetPath(*unit->_path);
        CatPets::SendPet(*unit, targetPos);
        if (unit->_anim) unit->_anim->SetBool("justRun", false);
        while (true) {
            if (!unit->_body) co_return;
            // The distance is consulted only while the agent is on the mesh; until then the kitten
            // keeps waiting.
            if (agent.isOnNavMesh() && agent.remainingDistance() <= agent.stoppingDistance) break;
            const Vec3 way = agent.steeringTarget() - unit->_body->position();
            // A zero direction gives no heading to turn to.
            if (!UnitMoves::IsZero(way))
                UnitMoves::TurnTowards(*unit->_body, way, WalkTurn * Time::deltaTime());
            co_await WaitFrame{};
        }
        agent.Stop();
        agent.SetEnabled(false);
        // Half of the stops include a pause, lasting 0.2 s plus 0.5 to 2 s.
        if (RandomHelpers::GetRandom(MaxIndex) < MaxIndex / 2 && unit->_anim) {
            unit->_anim->SetBool("justRun", true);
            unit->_anim->CrossFade("idle0", PauseFade);
            co_await PauseStart;
            co_await WaitSeconds{Random::Range(PauseMin, PauseMax)};
            if (!unit->_anim) co_return;
            unit->_anim->SetBool("justRun", false);
            unit->_anim->CrossFade("run", RunFade);
        }
        ++otherWorkCount;
        roll = RandomHelpers::GetRandom(MaxIndex);
        // After visits 1 and 2 the roll is raised to at least 6, so a 3 becomes 6 and the loop
        // goes on. From visit 3 the plain draw counts, and only 6 to 9 continue, so an outing has
        // at least three visits if there are works enough.
        if (otherWorkCount <= ForcedVisits) roll = std::clamp(roll, OtherWorkIndex + 1, MaxIndex);
    }
    KittyRoutines::ReturnHouseCoroutine(unit, false);
}

void KittyPlay::KittyGotoButterfly() {
    UnitFactory* factory = UnitFactory::Current();
    std::shared_ptr<Unit> free;
    if (factory)
        for (const std::shared_ptr<Unit>& kitty : factory->kitties) {
            std::shared_ptr<Work> house = kitty->_work.lock();
            // The first match in list order wins, whether it is at home, just leaving or on the
            // field; kittens away from home are passed over.
            if (kitty->_motionIndex <= OnField && house && !IsAway(*house)) {
                free = kitty;
                break;
            }
        }
    // The icon goes at once, whether or not a kitten is free.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->HideButterflyIcon();
    if (free)
        OrvetCoroutine::Start(KittyGotoButterfly_Coroutine(free), "KittyGotoButterfly_Coroutine");
    else
        ButterflyVisit::Instance().SpawnButterflyOff(true);
}

Routine KittyPlay::KittyGotoButterfly_Coroutine(std::shared_ptr<Unit> kitty) {
    // A kitten on its way out is not interrupted; its state is read again once it is through the
    // door.
    while (kitty->_motionIndex == Moving)
        co_await WaitFrame{};
    if (kitty->_motionIndex == OnField) {
        kitty->_motionIndex = CalledToButterfly;
        KittyGotoButterfly_Inner(kitty, true);
    } else if (kitty->_motionIndex == AtHome) {
        // The home watch sends it on its next frame.
        kitty->_motionIndex = CalledToButterfly;
    }
}

void KittyPlay::KittyGotoButterfly_Inner(const std::shared_ptr<Unit>& kitty, bool direct) {
    // The flag is true for a kitten called from the field and false for one sent from its house.
    KittyRoutines::KittyGotoButterflyCoroutine(kitty, ButterflyVisit::Instance().butterfly, direct);
}

Routine KittyPlay::ResetUnitPos(std::shared_ptr<Unit> unit) {
    // Placing the body before the walk home ends would let that walk move it again.
    while (unit->_return_ing)
        co_await WaitFrame{};
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work || !unit->_body || !work->_asset) co_return;
    // A riding unit takes the position of the place itself, others the body point; with neither,
    // the body stays where it is.
    if (work->_asset->riding != 0 && work->_place)
        unit->_body->SetPosition(work->_place->position());
    else if (work->_info && work->_info->bodyPoint)
        unit->_body->SetPosition(work->_info->bodyPoint->position());
}

void KittyPlay::AddKitty(const std::shared_ptr<Work>& work) {
    if (!work || work->Type() != WorkType::KittyHouse || !work->_asset->is_needUnit()) return;
    DataManager& dm = DataManager::Instance();
    // Clearing the time and value makes IsAway false, so the new kitten counts as at home and can
    // be called or go out.
    work->_data->_lastTargetTime = DateTime{};
    work->_data->_currentValue = 0;
    dm.SaveWorkData();
    std::shared_ptr<UnitData> record = dm.AddKittyData(work->_asset->needUnit, work->_data->_id);
    // The record is added first, since the body is built from it; without a factory only the
    // record is made.
    if (UnitFactory* factory = UnitFactory::Current()) factory->SetKitty(record, work);
    GameManager::Instance().CloudSave(false);
}

} // namespace mb
