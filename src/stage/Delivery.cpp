#include "stage/Delivery.h"

#include "cats/AnimKeys.h"
#include "cats/CatEquipment.h"
#include "cats/CatPets.h"
#include "cats/UnitFactory.h"
#include "cats/UnitMoves.h"
#include "cats/WorkPlaceInfo.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/OrvetCoroutine.h"
#include "stage/Carrier.h"
#include "stage/WorkAnimationEvents.h"
#include "stage/WorkRegistry.h"
#include "state/DataManager.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace mb {
namespace {

// A loop counts as finished past this share of it.
constexpr double LoopEnd = 0.9;
constexpr float RunSpeed = 3;
constexpr float StepSpeed = 1, StepTurn = 5;
constexpr float BackTurn = 10;
constexpr float FaceTurn = 10;
// How far from the target's spot the product goes down.
constexpr float DropReach = 0.5f;
constexpr float ArriveSlack = 0.01f;
constexpr float RunFade = 0.1f, PutFade = 0.4f, IdleFade = 0.6f;
// The product leaves the basket turned the way each of the two put motions tips it.
const Vec3 PourTurn(0, -90, 0), PutTurn(-10, -100, 0);
const WaitSeconds StepOutPause{0.2f};
// A rest lasts one to three steps of twelve seconds.
constexpr int RestStep = 12, RestSteps = 3;
const WaitSeconds RestSecond{1};
constexpr float SeatSpeed = 2, SeatTurn = 20, GetUpTurn = 10;
constexpr float RestFade = 0.2f;
// Rides by the sheet's `riding`: its last digit 1 starts with a jump, above 10 the cat eases on,
// and on 11 and 12 it keeps to the ride point while the ride moves.
constexpr int RidingStep = 10, JumpRiding = 1, FollowingJumpRide = 11, FollowingRide = 12;
constexpr float JumpFade = 0.1f, EasedOnFade = 0.6f, SteppedOnFade = 0.4f;
constexpr float EaseRate = 3, EasedOnWithin = 0.1f, RideSpeed = 3, MountTurn = 8, FollowTurn = 10;
// The way of moving of a cat on its cloud.
constexpr int CloudMoveType = 3;
// Rest places whose clips take the tool and put it back themselves.
constexpr std::array ToolByEventWorks = {46, 50};
// The rest works whose clips' events do more than play the place's spot, effect and sound.
constexpr int RestBench = 6, RestFlowers = 11, RestToyCar = 43, RestTurntable = 62, RestDrums = 66;
// What the rest clips' event values ask for.
constexpr int ToolInPaw = 9, ToolPutBack = -9, SpotPlays = 1, ToyCarStart = 1, ToyCarDrive = 2;
constexpr int TurntableSpin = 1, TurntableSpinClip = 1, FirstDrum = 1, LastDrum = 3;
constexpr int ToyCarTrackChild = 2;
constexpr float ToyCarFade = 0.3f;

bool OnCloud(const Animator& anim) {
    return anim.GetInteger("moveType") == CloudMoveType;
}

// Off into the run, from the state machine's own way of moving.
void RunOn(Animator& anim) {
    anim.SetBool("justRun", false);
    anim.CrossFade("run", RunFade);
}

Vec3 Ground(Vec3 point) {
    return Vec3(point.x, 0, point.z);
}

// The work whose sheet index the cat's work routes its product to.
std::shared_ptr<Work> TargetOf(const Work& work) {
    return WorkRegistry::Instance().GetWork(work._data->_targetWorkIndex);
}

// The point the product is put into: the target's spot, or its place.
Vec3 SpotOf(const Work& target) {
    if (target._info && target._info->spotObj) return target._info->spotObj->position();
    return target._place->position();
}

// The agent has arrived within its stopping distance, or as near as it gets: its remaining path
// grows again once it came within twice that distance, or it has no path left. An agent halts at its
// stopping distance give or take a rounding, so that much slack counts as there.
bool Arrived(NavMeshAgent& agent, float& lastRemain) {
    if (!agent.isOnNavMesh() || agent.pathPending()) return false;
    const float remain = agent.remainingDistance();
    const bool grew = remain > lastRemain && lastRemain <= 2 * agent.stoppingDistance;
    lastRemain = std::min(lastRemain, remain);
    return remain <= agent.stoppingDistance + ArriveSlack || grew || !agent.hasPath();
}

// Where a resting cat sits: the rest place's cat point, or the place itself.
Vec3 SeatOf(const Work& rest) {
    if (rest._info && rest._info->bodyPoint) return rest._info->bodyPoint->position();
    return rest._place->position();
}

} // namespace

void Delivery::GiveUp(const std::shared_ptr<Unit>& unit) {
    // The basket goes away with the product still in it.
    if (std::shared_ptr<Work> work = unit->_work.lock())
        if (GameObject* carrier = work->_carrier.TryGet()) carrier->SetActive(false);
    if (unit->_agent) {
        unit->_agent->SetEnabled(true);
        unit->_agent->Resume();
    }
    UnitFactory::ReturnWorkCoroutine(unit, false);
}

Routine Delivery::Deliver(std::shared_ptr<Unit> unit) {
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work || !unit->_body || !unit->_anim) co_return;
    Animator& anim = *unit->_anim;
    // Finish the loop that is running.
    const int lastTimeInt = int(std::floor(anim.normalizedTime()));
    while (true) {
        const double t = anim.normalizedTime();
        if (t - std::floor(t) > LoopEnd || int(std::floor(t)) != lastTimeInt) break;
        co_await WaitFrame{};
    }
    unit->_workingFinish = true;
    co_await LeaveTheRide(unit, work);
    if (!unit->_body) co_return;
    WorkAnimationEvents::EyeControl(unit, 0);
    WorkAnimationEvents::Straighten(*unit);
    Carrier::ToHand(*work, *unit);
    // A target object the cat took into its paw goes back to the place.
    if (GameObject* target = work->_targetObj.TryGet())
        if (work->_place && unit->_body && target->IsChildOf(*unit->_body))
            target->SetParent(work->_place.TryGet());
    WorkAnimationEvents::ToolBack(*work);
    // A cat on its cloud glides rather than runs.
    anim.SetBool("justRun", !OnCloud(anim));
    anim.CrossFade("run", RunFade);
    const float distance = CatEquipment::AcceDistance(*unit);
    // Step out, away from the place: through its approach point when the cat stands nearer to it.
    const Ref<WorkPlaceInfo> w_Info = work->_info;
    GameObject* approach = w_Info ? w_Info->d_move.TryGet() : nullptr;
    const Vec3 placeAt = work->_place ? work->_place->position() : unit->_body->position();
    const Vec3 stepTo = UnitMoves::StepAwayPoint(
        placeAt, approach ? approach->position() : unit->_body->position(), distance);
    if (approach && math::Distance(unit->_body->position(), approach->position()) <
                        math::Distance(unit->_body->position(), stepTo))
        co_await UnitMoves::MoveDest(unit->_body, approach->position(), StepSpeed, StepTurn);
    co_await UnitMoves::MoveDest(unit->_body, stepTo, StepSpeed, StepTurn);

    anim.SetBool("justRun", false);
    std::shared_ptr<Work> target = TargetOf(*work);
    if (!target || !target->_place || !unit->_agent) {
        GiveUp(unit);
        co_return;
    }
    // Run to a point beside the target's spot, on a side the camera sees.
    Vec3 side = math::Normalized(Vec3(Random::Range(-1.0f, -0.01f), 0, Random::Range(0.01f, 1.0f)));
    const Vec3 targetSpotPos = Ground(SpotOf(*target) + side * DropReach);
    NavMeshAgent& agent = *unit->_agent;
    agent.SetEnabled(true);
    agent.Warp(unit->_body->position());
    agent.speed = RunSpeed;
    agent.Resume();
    agent.SetDestination(Ground(targetSpotPos + side * distance * 0.5f));
    // The walking friend goes to the delivery spot itself.
    CatPets::SendPet(*unit, targetSpotPos);
    float lastRemainDis = std::numeric_limits<float>::max();
    while (true) {
        if (!unit->_body) co_return;
        if (!target->_place) {
            GiveUp(unit);
            co_return;
        }
        if (Arrived(agent, lastRemainDis)) break;
        co_await WaitFrame{};
    }
    agent.Stop();
    const Vec3 lastAgentPos = unit->_body->position();
    agent.SetEnabled(false);
    anim.SetBool("justRun", true);
    co_await UnitMoves::MoveDestWithRotate(unit->_body, targetSpotPos, SpotOf(*target), RunSpeed, FaceTurn);
    if (!target->_place) {
        GiveUp(unit);
        co_return;
    }

    // Put the product down.
    anim.CrossFade("idle0", IdleFade);
    const bool pour = Random::Range(0, 2) == 1;
    anim.CrossFade(pour ? "put2" : "put", PutFade);
    Ref<GameObject> ptTrans = Carrier::PutIn(*work, *target, pour ? PourTurn : PutTurn);
    co_await UnitMoves::RotateLookPos(unit->_body, SpotOf(*target), FaceTurn);
    Carrier::Release(*work, ptTrans);
    // A cat on its cloud glides back on it at once; the others step back out of the put and run once
    // they are off again.
    if (OnCloud(anim)) RunOn(anim);
    co_await UnitMoves::MoveDest(unit->_body, lastAgentPos, RunSpeed, BackTurn);

    agent.SetEnabled(true);
    agent.Resume();
    if (!OnCloud(anim)) RunOn(anim);
    // A rest work whose energy is due takes the cat for a rest first.
    std::shared_ptr<Work> rest = DataManager::Instance().GetRestWork();
    if (!rest || !rest->_place) {
        UnitFactory::ReturnWorkCoroutine(unit, false);
        co_return;
    }
    co_await Rest(unit, rest, distance);
}

Routine Delivery::LeaveTheRide(std::shared_ptr<Unit> unit, std::shared_ptr<Work> work) {
    const int riding = work->_asset ? work->_asset->riding : 0;
    GameObject* seat = work->_info ? work->_info->bodyPoint.TryGet() : nullptr;
    // A cat without a body has no ride to leave.
    const bool enableRiding = riding > 0 && unit->_body;
    if (!enableRiding) {
        co_await StepOutPause;
        co_return;
    }
    if (riding % RidingStep == JumpRiding) unit->_anim->CrossFade("jump_finish", JumpFade);
    if (seat) co_await UnitMoves::MoveDest(unit->_body, seat->position(), StepSpeed, GetUpTurn);
}

Routine Delivery::Rest(std::shared_ptr<Unit> unit, std::shared_ptr<Work> rest, float distance) {
    DataManager& dm = DataManager::Instance();
    Animator& anim = *unit->_anim;
    NavMeshAgent& agent = *unit->_agent;
    rest->_unit = unit;
    unit->_restWork = rest;
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ChangeWorkUnit(rest);
    dm.RemoveRestWork(*rest);
    const Ref<WorkPlaceInfo> rw_Info = rest->_info;
    // Leave the navigation at the accessory's distance, on the side of the place's approach point.
    const Vec3 arrival = UnitMoves::ApproachPoint(*rest, distance);
    agent.ResetPath();
    agent.SetDestination(arrival);
    CatPets::SendPet(*unit, arrival);
    float lastRemainDis = std::numeric_limits<float>::max();
    while (true) {
        if (!unit->_body || !rest->_place) co_return;
        if (Arrived(agent, lastRemainDis)) break;
        const Vec3 way = agent.steeringTarget() - unit->_body->position();
        UnitMoves::TurnTowards(*unit->_body, way, SeatTurn * Time::deltaTime());
        co_await WaitFrame{};
    }
    agent.Stop();
    agent.SetEnabled(false);
    anim.SetBool("justRun", true);
    const Vec3 lastAgentPos = unit->_body->position();
    if (GameObject* approach = rw_Info ? rw_Info->d_move.TryGet() : nullptr)
        co_await UnitMoves::MoveDest(unit->_body, approach->position(), SeatSpeed, SeatTurn);
    co_await UnitMoves::MoveDest(unit->_body, SeatOf(*rest), SeatSpeed, SeatTurn);
    if (!unit->_body || !rest->_place) co_return;

    // The rest pose, for 12, 24 or 36 seconds: on the ride, or on the place's seat.
    const int riding = rest->_asset->riding;
    Ref<GameObject> ride = rw_Info && riding > 0 ? rw_Info->d_ride : Ref<GameObject>();
    float fade = RestFade;
    if (ride) {
        co_await GetOn(unit, ride, riding);
        if (!unit->_body || !rest->_place || !ride) co_return;
        fade = riding > RidingStep ? EasedOnFade : SteppedOnFade;
    } else if (rw_Info && rw_Info->bodyPoint) {
        unit->_body->SetRotation(rw_Info->bodyPoint->rotation());
    }
    anim.ResetTrigger(Hash::animKey_finish);
    anim.CrossFade(rest->_asset->workAnim, fade);
    // The cat takes the place's tool in its paw, except where the rest clip itself reaches for it.
    if (rest->Index() != ToolByEventWorks[0] && rest->Index() != ToolByEventWorks[1])
        WorkAnimationEvents::ToolToHand(*unit, *rest);
    if (rw_Info) rw_Info->WorkStart(unit);
    const int seconds = RestStep * Random::Range(1, RestSteps + 1);
    if (ride && (riding == FollowingRide || riding == FollowingJumpRide))
        co_await RideAlong(unit->_body, ride, rest, float(seconds));
    else
        for (int left = seconds; left > 0 && rest->_place; --left)
            co_await RestSecond;
    if (!rest->_place) co_return;
    if (rw_Info) co_await WorkPlaceInfo::WorkFinish(rw_Info, unit);
    if (!rest->_place) co_return;
    dm.AddEnergyByRest(*rest);

    // Getting up: once the rest clip has handed over to the run (the cloud on a cloud), back to where
    // the agent stopped.
    anim.SetTrigger(Hash::animKey_finish);
    const bool cloud = OnCloud(anim);
    const char* const checkHash = cloud ? "cloud_ride" : "run";
    if (cloud) anim.SetBool("justRun", false);
    while (unit->_body && anim.currentState() != checkHash) {
        co_await UnitMoves::MoveDest(unit->_body, SeatOf(*rest), SeatSpeed, GetUpTurn);
        co_await WaitFrame{};
    }
    if (!unit->_body) co_return;
    if (!cloud) anim.SetBool("justRun", true);
    anim.CrossFade("run", RunFade);
    WorkAnimationEvents::ToolBack(*rest);
    co_await UnitMoves::MoveDest(unit->_body, lastAgentPos, RunSpeed, BackTurn);
    Release(unit, rest);
    agent.SetEnabled(true);
    agent.Resume();
    UnitFactory::ReturnWorkCoroutine(unit, false);
}

Routine Delivery::GetOn(std::shared_ptr<Unit> unit, Ref<GameObject> ride, int riding) {
    co_await Mount(unit, ride, riding);
    GameObject* body = unit->_body.TryGet();
    if (!body || !ride) co_return;
    // The cat got on along the ground, facing the way it came; it hops up onto the seat, which
    // stands above the ground, without turning.
    const Vec3 at = body->position();
    co_await UnitMoves::MoveDest(unit->_body, Vec3(at.x, ride->position().y, at.z), RideSpeed, MountTurn);
}

Routine Delivery::Mount(std::shared_ptr<Unit> unit, Ref<GameObject> ride, int riding) {
    if (riding % RidingStep == JumpRiding && unit->_anim) unit->_anim->CrossFade("jump_start", JumpFade);
    const bool eased = riding > RidingStep;
    while (unit->_body && ride) {
        GameObject& body = *unit->_body;
        const Vec3 seat = Ground(ride->position());
        const Vec3 way = Ground(seat - body.position());
        const float delta = Time::deltaTime();
        if (eased) {
            body.SetPosition(math::Lerp(body.position(), seat, std::clamp(EaseRate * delta, 0.0f, 1.0f)));
            if (way.x * way.x + way.z * way.z < EasedOnWithin) co_return;
        } else {
            body.SetPosition(math::MoveTowards(body.position(), seat, RideSpeed * delta));
            if (body.position() == seat) co_return;
        }
        UnitMoves::TurnTowards(body, way, MountTurn * delta);
        co_await WaitFrame{};
    }
}

Routine Delivery::RideAlong(Ref<GameObject> body, Ref<GameObject> ride, std::shared_ptr<Work> rest,
                            float seconds) {
    while (seconds > 0 && rest->_place && body && ride) {
        const float delta = Time::deltaTime();
        body->SetPosition(math::MoveTowards(body->position(), ride->position(), RideSpeed * delta));
        body->SetRotation(math::Slerp(body->rotation(), ride->rotation(), FollowTurn * delta));
        seconds -= delta;
        co_await WaitFrame{};
    }
}

void Delivery::Release(const std::shared_ptr<Unit>& unit, const std::shared_ptr<Work>& rest) {
    if (rest->_unit == unit) rest->_unit = nullptr;
    unit->_restWork.reset();
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ChangeWorkUnit(rest);
}

void Delivery::LeaveRestWork_Force(const std::shared_ptr<Work>& restWork) {
    if (!restWork || !restWork->_unit) return;
    std::shared_ptr<Unit> unit = restWork->_unit;
    WorkAnimationEvents::ToolBack(*restWork);
    if (restWork->_info)
        OrvetCoroutine::Start(WorkPlaceInfo::WorkFinish(restWork->_info, unit), "WorkFinish");
    Release(unit, restWork);
    if (GameObject* body = unit->_body.TryGet()) {
        Vec3 at = body->position();
        body->SetPosition(Vec3(at.x, 0, at.z));
    }
    if (unit->_agent) {
        unit->_agent->SetEnabled(true);
        unit->_agent->Resume();
    }
    if (unit->_anim) unit->_anim->Play("run");
    UnitFactory::ReturnWorkCoroutine(unit, false);
}

void Delivery::Impact_Rest(const std::shared_ptr<Unit>& unit, int value) {
    std::shared_ptr<Work> rest = unit->_restWork.lock();
    if (!rest) return;
    WorkPlaceInfo* info = rest->_info.TryGet();
    GameObject* spot = info ? info->spotObj.TryGet() : nullptr;
    ClipPlayer* spotClips = spot ? spot->GetComponent<ClipPlayer>() : nullptr;
    auto particle = [&] {
        if (ParticleSystem* effect = rest->_particle.TryGet()) effect->Play();
    };
    switch (rest->Index()) {
    case RestBench:
        if (spot)
            for (ClipPlayer* clips : spot->GetComponentsInChildren<ClipPlayer>())
                if (clips->gameObject().activeInHierarchy()) clips->Play();
        WorkAnimationEvents::PlaySound(*rest);
        particle();
        break;
    case RestFlowers:
        if (value == ToolInPaw) ToolToPawAtOnce(*unit, *rest);
        if (value == ToolPutBack) ToolBackAtOnce(*rest);
        break;
    case RestToyCar:
        if (value == ToyCarStart) {
            GameObject* place = rest->_place.TryGet();
            GameObject* part = place ? place->TryGetChild(ToyCarTrackChild) : nullptr;
            if (ClipPlayer* clips = part ? part->GetComponent<ClipPlayer>() : nullptr) {
                if (clips->IsPlaying()) clips->Stop();
                clips->Play();
            }
        } else if (value == ToyCarDrive) {
            if (spotClips) spotClips->CrossFade("car_move", ToyCarFade);
            if (GameObject* point = info ? info->d_carrierPoint.TryGet() : nullptr)
                if (ParticleSystem* exhaust = point->GetComponent<ParticleSystem>()) exhaust->Play();
            WorkAnimationEvents::PlaySound(*rest);
        }
        break;
    case ToolByEventWorks[0]:
    case ToolByEventWorks[1]:
        if (value == ToolInPaw) WorkAnimationEvents::ToolToHand(*unit, *rest);
        if (value == ToolPutBack) WorkAnimationEvents::ToolBack(*rest);
        if (rest->Index() == ToolByEventWorks[1] && value == SpotPlays && spotClips) spotClips->Play();
        break;
    case RestTurntable:
        if (value == TurntableSpin) {
            if (info) info->LoopAni_CrossFade(TurntableSpinClip);
        } else {
            particle();
            WorkAnimationEvents::PlaySound(*rest);
        }
        break;
    case RestDrums:
        if (value >= FirstDrum && value <= LastDrum) {
            GameObject* drums = rest->_particle ? &rest->_particle->gameObject() : nullptr;
            GameObject* drum = drums ? drums->TryGetChild(value - FirstDrum) : nullptr;
            if (ParticleSystem* beat = drum ? drum->GetComponent<ParticleSystem>() : nullptr) beat->Play();
        } else {
            WorkAnimationEvents::PlaySound(*rest);
        }
        break;
    default:
        if (spotClips) spotClips->Play();
        particle();
        WorkAnimationEvents::PlaySound(*rest);
        break;
    }
}

void Delivery::ToolToPawAtOnce(const Unit& unit, const Work& rest) {
    GameObject* tool = rest._info ? rest._info->tool.TryGet() : nullptr;
    GameObject* hand = unit._rightHand.TryGet();
    if (!tool || !hand) return;
    tool->SetParent(hand, false);
    tool->SetLocalPosition(Vec3(0));
    tool->SetLocalRotation(Quat(1, 0, 0, 0));
}

void Delivery::ToolBackAtOnce(const Work& rest) {
    WorkPlaceInfo* info = rest._info.TryGet();
    GameObject* tool = info ? info->tool.TryGet() : nullptr;
    if (!tool) return;
    tool->SetParent(info->toolParent.TryGet(), false);
    tool->SetLocalPosition(info->toolPos);
    tool->SetLocalRotation(info->toolRot);
}

} // namespace mb
