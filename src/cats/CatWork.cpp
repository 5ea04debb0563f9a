/*
 * Brings a cat to its work and runs the work's clock once it is there. StartMoveAndWork starts
 * ReturnWork as a separate routine kept in the unit's _moveCoroutine, waits until that one has
 * ended, and then calls WorkStart. ReturnWork walks or places the cat, hands it the tool and,
 * except for cooks, plays the reload motion. WorkStart replaces the work's _timeCheckCoroutine
 * with the loop for a cook or a kitty house; other types get no loop here. The routines wait
 * across frames, so they look at the body and the other references again after waiting.
 */
#include "cats/CatWork.h"

#include "cats/AnimKeys.h"
#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "cats/CatPets.h"
#include "cats/UnitMoves.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/HudPort.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "economy/WorkTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/StageWeather.h"
#include "foundation/Ids.h"
#include "foundation/OrvetCoroutine.h"
#include "foundation/TimedActions.h"
#include "foundation/defShopIndex.h"
#include "stage/Carrier.h"
#include "stage/Spawn.h"
#include "stage/WorkAnimationEvents.h"
#include "stage/WorkWorker.h"
#include "state/DataManager.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>
#include <array>

namespace mb {
namespace {

// World units per grid cell: the cell (4, -2) lies at x 6, z -3.
constexpr float CellSize = 1.5f;
// A cat this close to its work's cat point stands there: it is put on the point, not walked to it.
constexpr float AtWorkWithin = 0.02f;
constexpr float RunFade = 0.1f, WorkFade = 0.2f, ReloadFade = 0.5f;
constexpr float ArriveSpeed = 2, ArriveTurn = 20, WalkTurn = 20;
constexpr float RideSpeed = 1;
// The umbrella catches its energy this far above the working cat.
constexpr float UmbrellaEnergyHeight = 0.6f;
// The last digit of a work's `riding` value picks the mount: 11 % 10 = 1 starts with a jump, 12 %
// 10 = 2 does not.
constexpr int JumpRiding = 1, RidingStep = 10;
// The work that waits less after its arrival motion.
constexpr int QuickReloadWork = 49;
// The fried dish stays on the cook's turner this long.
const WaitSeconds ServedOnTurner{2};
const WaitSeconds Poll{0.2f}, RevealPoll{0.1f}, QuickReload{0.3f}, Reload{0.5f}, HouseCheck{1};
constexpr std::array SpineWorks = {1, 4, 25, 27, 35, 39, 40, 45, 51, 55, 65, 999};

// Drops the height, so that directions and walking goals lie flat on the ground.
Vec3 Ground(Vec3 v) {
    return Vec3(v.x, 0, v.z);
}

// Where the cat leaves the navigation: at its accessory's distance from the place, on the side of
// the approach point (or of the body point without one).
Vec3 WalkTarget(const Unit& unit, const Work& work) {
    // With the place at (3, 0, 3), the approach point at (3, 0, 5) and a distance of 0.4, the way
    // is (0, 0, 2) and the target (3, 0, 3.4).
    Vec3 place = work._place->position();
    const WorkPlaceInfo* info = work._info.TryGet();
    GameObject* towards = info ? (info->d_move ? info->d_move.TryGet() : info->bodyPoint.TryGet()) : nullptr;
    if (!towards) return place;
    Vec3 way = Ground(towards->position() - place);
    // Points that coincide on the ground give no direction to normalize, so the place itself is
    // the target.
    if (math::Magnitude(way) <= 0) return place;
    return place + math::Normalized(way) * CatEquipment::AcceDistance(unit);
}

// A finished dish sparkles over the spot it is served from: the spot, or with work skins its first
// shown look, plays its first child's particles.
void PlaySpotParticle(const Work& work) {
    GameObject* spot = work._info ? work._info->spotObj.TryGet() : nullptr;
    if (!spot) return;
    // With skins, the particles sit one level deeper, under the look that is shown. If no look is
    // shown, the spot's own first child is tried.
    if (work._asset && !work._asset->existWorkSkins.empty())
        for (const auto& look : spot->Children())
            if (look->activeSelf()) {
                spot = look.get();
                break;
            }
    GameObject* first = spot->TryGetChild(0);
    if (auto* particles = first ? first->GetComponent<ParticleSystem>() : nullptr) particles->Play();
}
// What a cook holds: the tool's look in use (the tool has one child per look).
GameObject* ActiveToolLook(const Work& work) {
    GameObject* tool = work._info ? work._info->tool.TryGet() : nullptr;
    if (!tool) return nullptr;
    for (const auto& look : tool->Children())
        if (look->activeSelf()) return look.get();
    return nullptr;
}

} // namespace

// Called by the cook's loop at the moment a dish is done. Works other than soup, juice and fry get
// no extra effect here, nor does a tool without a shown look, apart from the spot's pop-up clip.
void CatWork::CookFinishEffects(const std::shared_ptr<Work>& work) {
    const int index = work->Index();
    GameObject* look = ActiveToolLook(*work);
    Spawn* stage = Spawn::Instance();
    if (index == defWorkIndex::Soup || index == defWorkIndex::Juice) {
        // The dish pops up over the spot, and the tool's drips start afresh, the inner ones in step.
        if (GameObject* spot = work->_info ? work->_info->spotObj.TryGet() : nullptr)
            if (auto* clip = spot->GetComponent<ClipPlayer>()) clip->Play();
        GameObject* first = look ? look->TryGetChild(0) : nullptr;
        auto* drips = first ? first->GetComponent<ParticleSystem>() : nullptr;
        // The restart runs as a routine of the stage, so without one the drips are left running
        // rather than stopped for good.
        if (!drips || !stage) return;
        drips->Stop(false);
        if (GameObject* inner = first->TryGetChild(0))
            if (auto* steam = inner->GetComponent<ParticleSystem>()) {
                steam->Stop(false);
                // The same seed for both systems keeps the inner one in step after the restart.
                steam->seed = drips->seed;
            }
        // Apart from the cook's own routine, which keeps its beat.
        stage->StartCoroutine(DripAgain(Ref<ParticleSystem>(drips)), "CatWork.DripAgain");
    } else if (index == defWorkIndex::Fry && look && look->childCount() > 1) {
        // The pan's dish rides on the turner for a moment, then the turner is empty again.
        look->GetChild(0)->SetActive(false);
        look->GetChild(1)->SetActive(true);
        // The delayed action runs two seconds later, when the tool or the work may be gone. It
        // therefore holds references that do not keep them alive, and tests them before touching
        // the children.
        Ref<GameObject> held(look);
        std::weak_ptr<Work> cooking = work;
        TimedActions::Instance().DoDelayAction(
            "WorkStart_Coroutine",
            [held, cooking] {
                GameObject* turner = held.TryGet();
                if (!turner || cooking.expired() || !Spawn::Instance()) return;
                turner->GetChild(0)->SetActive(true);
                turner->GetChild(1)->SetActive(false);
            },
            &ServedOnTurner);
    }
}

Routine CatWork::DripAgain(Ref<ParticleSystem> drips) {
    // The restart comes a frame after the stop, and the particles may have been destroyed in
    // between.
    co_await WaitFrame{};
    if (ParticleSystem* restart = drips.TryGet()) restart->Play();
}

bool CatWork::BendsSpine(int workIndex) {
    return std::find(SpineWorks.begin(), SpineWorks.end(), workIndex) != SpineWorks.end();
}

// With `direct` the cat is put at its work at once; otherwise it enters from a random edge cell
// and walks. In both cases WorkStart follows the end of the move routine, which includes the
// reload motion.
Routine CatWork::StartMoveAndWork(std::shared_ptr<Unit> unit, bool direct) {
    if (!unit) co_return;
    if (direct) {
        ReturnWorkCoroutine(unit, true);
        // The handle is read afresh each frame, so if another call restarts the move, this wait
        // goes on with the new one. A move that was stopped ends the wait too.
        while (Routines::IsRunning(unit->_moveCoroutine))
            co_await WaitFrame{};
        WorkStart(unit);
        co_return;
    }
    co_await RevealPoll;
    // The cat does not set off while the summon screen is open.
    while (UI_Control::Instance().IsOpenUI(eGUISetID::Summon))
        co_await RevealPoll;
    Spawn* stage = Spawn::Instance();
    if (!unit->_body) co_return;
    // With no stage or no edge cells the cat starts from where it stands.
    if (stage && !stage->edgeArea.empty()) {
        Vector2Int cell = stage->edgeArea[size_t(Random::Range(0, int(stage->edgeArea.size())))];
        unit->_body->SetPosition(Vec3(float(cell.x) * CellSize, 0, float(cell.y) * CellSize));
    }
    if (unit->_agent) {
        // ReturnWork switches the agent off on arrival, so it has to be enabled again before a new
        // walk.
        unit->_agent->SetEnabled(true);
        // The body was moved by hand, so the agent is set to the same spot before it plans a path.
        unit->_agent->Warp(unit->_body->position());
    }
    if (unit->_anim) unit->_anim->CrossFadeInFixedTime("run", RunFade);
    ReturnWorkCoroutine(unit, false);
    while (Routines::IsRunning(unit->_moveCoroutine))
        co_await WaitFrame{};
    WorkStart(unit);
}

void CatWork::ReturnWorkCoroutine(const std::shared_ptr<Unit>& unit, bool direct) {
    // Stopping the old move first keeps two routines from pulling the same body to different
    // goals.
    OrvetCoroutine::Stop(unit->_moveCoroutine);
    unit->_moveCoroutine = OrvetCoroutine::Start(ReturnWork(unit, direct), "ReturnWork");
}

// Ends early when the cat has no work, no body or no place. The work is held by a shared pointer,
// so it outlives the waits below.
Routine CatWork::ReturnWork(std::shared_ptr<Unit> unit, bool direct) {
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work || !unit->_body || !work->_place) co_return;
    WorkPlaceInfo* info = work->_info.TryGet();
    GameObject* bodyPoint = info ? info->bodyPoint.TryGet() : nullptr;
    unit->_return_ing = true;
    const Vec3 goal = bodyPoint ? bodyPoint->position() : work->_place->position();
    // Read before the walk: without a body point the cat finally turns back to the way it faced at
    // the start.
    const Quat facing = bodyPoint ? bodyPoint->rotation() : unit->_body->rotation();
    if (direct) {
        unit->_body->SetPosition(goal);
    } else {
        Animator* anim = unit->_anim.TryGet();
        if (unit->_agent && work->_place) {
            NavMeshAgent& agent = *unit->_agent;
            agent.ResetPath();
            // The agent only covers the way to the edge of the place; the last stretch is done by
            // MoveDest below.
            const Vec3 target = Ground(WalkTarget(*unit, *work));
            agent.SetDestination(target);
            CatPets::SendPet(*unit, target);
            if (anim) anim->SetBool("justRun", false);
            while (true) {
                // Tested before the rest of the step, since the body may have gone during the last
                // frame's wait.
                if (!unit->_body) co_return;
                if (agent.isOnNavMesh() && agent.remainingDistance() <= agent.stoppingDistance) break;
                // An agent without a path would never arrive, so the loop is left and MoveDest
                // takes the cat on from where it is.
                if (!agent.hasPath()) break;
                Vec3 way = agent.steeringTarget() - unit->_body->position();
                if (math::Magnitude(way) > 0)
                    UnitMoves::TurnTowards(*unit->_body, way, WalkTurn * Time::deltaTime());
                co_await WaitFrame{};
            }
            // From here MoveDest sets the position, so the agent must no longer steer the body.
            agent.Stop();
            agent.SetEnabled(false);
        }
        if (anim && unit->_anim) unit->_anim->SetBool("justRun", true);
        // The approach point comes first, so that the cat enters from the intended side before
        // going to its goal.
        if (info && info->d_move)
            co_await UnitMoves::MoveDest(unit->_body, info->d_move->position(), ArriveSpeed, ArriveTurn);
        co_await UnitMoves::MoveDest(unit->_body, goal, ArriveSpeed, ArriveTurn);
        if (!unit->_body) co_return;
    }
    unit->_body->SetRotation(facing);
    unit->_return_ing = false;
    // The place's tool glides into the right paw; the oat field's cat works with its paws alone.
    if (work->Index() != defWorkIndex::Oats) WorkAnimationEvents::ToolToHand(*unit, *work);
    // The carrier becomes a child of its point, and the local pose is then set so that it sits 0.1
    // above it.
    if (info && info->d_carrierPoint && work->_carrier) {
        GameObject& carrier = *work->_carrier;
        carrier.SetParent(info->d_carrierPoint.TryGet(), false);
        carrier.SetLocalPosition(Vec3(0, 0.1f, 0));
        carrier.SetLocalRotation(Quat(1, 0, 0, 0));
        carrier.SetActive(true);
        Carrier::SetDown(*work);
    }
    unit->_workingFinish = false;
    // A cook's motion is started by WorkStart_Coroutine instead.
    if (work->Type() == WorkType::Cook) co_return;
    // Awaited here, so the move routine still counts as running and WorkStart waits for the reload
    // motion as well.
    co_await GetReloadAnimation(unit, direct);
}

Routine CatWork::GetReloadAnimation(std::shared_ptr<Unit> unit, bool direct) {
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work || !work->_asset) co_return;
    // Cats placed at the same moment start up to a second apart, and so do not move in unison.
    if (direct)
        co_await WaitSeconds{Random::Range(0.0f, 1.0f)};
    else
        co_await WaitFrame{};
    if (!unit->_anim || !unit->_body) co_return;
    Animator& anim = *unit->_anim;
    const Entity_Work::Param& row = *work->_asset;
    if (row.riding > 0) {
        if (row.riding % RidingStep == JumpRiding) anim.Play("jump_start");
        co_await WaitFrame{};
        if (unit->_anim) unit->_anim->CrossFadeInFixedTime(row.reloadAnim, ReloadFade);
        // The loop ends on exact equality, so it relies on MoveTowards returning the goal itself
        // in its last step. At speed 1, a gap of 0.5 takes half a second.
        while (unit->_body && work->_place && unit->_body->position() != work->_place->position()) {
            unit->_body->SetPosition(math::MoveTowards(unit->_body->position(), work->_place->position(),
                                                       RideSpeed * Time::deltaTime()));
            co_await WaitFrame{};
        }
    } else if (direct) {
        anim.Play(row.reloadAnim);
    } else {
        anim.CrossFadeInFixedTime(row.reloadAnim, ReloadFade);
    }
    co_await (work->Index() == QuickReloadWork ? QuickReload : Reload);
    if (!unit->_body || !work->_targetObj || !work->_place) co_return;
    // A work object that is no longer under its place, for example one already in the cat's hold,
    // is left where it is.
    if (work->_targetObj->parent() == work->_place.TryGet()) {
        if (GameObject* point = CatBones::GetObjectParent(*unit->_body)) {
            work->_targetObj->SetParent(point, false);
            work->_targetObj->SetLocalPosition(Vec3(0));
            work->_targetObj->SetLocalRotation(Quat(1, 0, 0, 0));
        }
    }
}

void CatWork::WorkStart(const std::shared_ptr<Unit>& unit) {
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work) return;
    if (AudioSource* audio = work->_audio.TryGet())
        if (WorkWorker::IsSoundWorkOn(*work)) audio->SetEnabled(true);
    // Stopped for every type before the choice below, so a work has one clock at most and its time
    // is not counted twice.
    OrvetCoroutine::Stop(work->_timeCheckCoroutine);
    if (work->Type() == WorkType::KittyHouse)
        work->_timeCheckCoroutine = OrvetCoroutine::Start(CheckStart_Coroutine(work), "CheckStart_Coroutine");
    else if (work->Type() == WorkType::Cook)
        work->_timeCheckCoroutine = OrvetCoroutine::Start(WorkStart_Coroutine(work), "WorkStart_Coroutine");
}

// Runs until WorkStart or another owner of the handle stops it; the loop has no end of its own. It
// holds the work by a shared pointer, so the work stays alive that long.
Routine CatWork::WorkStart_Coroutine(std::shared_ptr<Work> work) {
    HudPort::Current().SetWorkTimeUI(*work);
    std::shared_ptr<Unit> unit = work->_unit;
    if (unit && unit->_body && work->_targetObj)
        if (GameObject* point = CatBones::GetObjectParent(*unit->_body)) {
            // GetReloadAnimation does the same for other works; cooks skip that routine, so their
            // work object is taken up here.
            work->_targetObj->SetParent(point, false);
            work->_targetObj->SetLocalPosition(Vec3(0));
            work->_targetObj->SetLocalRotation(Quat(1, 0, 0, 0));
        }
    if (unit && unit->_anim && work->_asset)
        unit->_anim->CrossFadeInFixedTime(work->_asset->workAnim, WorkFade);
    co_await WaitFrame{};
    co_await Poll;
    while (true) {
        co_await Poll;
        // While _action is set the left side decides alone, so UpdateWorkTime is not called and no
        // dish is finished.
        if (work->_action || !DataManager::Instance().UpdateWorkTime(*work)) continue;
        // The cat may have been changed or taken away since the last round, so it is read again.
        unit = work->_unit;
        if (!unit) continue;
        // The dish's sparkle over the spot, when the place has one.
        PlaySpotParticle(*work);
        unit->_workingFinish = true;
        if (unit->_anim) unit->_anim->SetTrigger(Hash::animKey_finish);
        if (work->_particle) work->_particle->Stop();
        CookFinishEffects(work);
        if (work->_targetObj && work->_targetObj->childCount() > 1)
            work->_targetObj->GetChild(1)->SetActive(true);
        // In the rain the umbrella, when bought, catches energy above the cat.
        if (StageWeather::Instance().IsRainy() &&
            DataManager::Instance().IsAlreadyPurchase(defShopIndex::Umbrella))
            if (GameObject* body = unit->_body.TryGet())
                DataManager::Instance().GetUmbrellaEnergy(*work, body->position() +
                                                                     Vec3(0, UmbrellaEnergyHeight, 0));
        // Together with the wait at the top of the loop, this leaves 0.4 seconds between a
        // finished dish and the next check.
        co_await Poll;
    }
}

// The house just has its time brought forward once a second; the result is not needed, as there is
// no finish motion to play.
Routine CatWork::CheckStart_Coroutine(std::shared_ptr<Work> work) {
    while (true) {
        co_await HouseCheck;
        DataManager::Instance().UpdateWorkTime(*work);
    }
}

// False when the work, its body point or the cat's body is absent. The distance counts height too:
// 0.01 away is at work, 0.03 is not.
bool CatWork::IsAtWork(const Unit& unit) {
    std::shared_ptr<Work> work = unit._work.lock();
    const GameObject* point = work && work->_info ? work->_info->bodyPoint.TryGet() : nullptr;
    const GameObject* body = unit._body.TryGet();
    return point && body && math::Distance(body->position(), point->position()) < AtWorkWithin;
}

} // namespace mb
