/*
 * Moves a kitten's body between its house, its seat or ride and a butterfly, as coroutines that
 * wait a frame at a time. Longer distances go through Walk on the navigation agent, while the last
 * steps are direct moves of the body with the agent switched off. Going home runs ReturnHouse and
 * then GetReadyAnimation; the butterfly trip runs Kitty_ExitHouse, Walk, the stay and then home
 * again. Both trips share the unit's one move coroutine, so starting either stops the other. Since
 * bodies, seats and butterflies can vanish during a wait, the routines look at them again after
 * waiting.
 */
#include "cats/KittyRoutines.h"

#include "cats/CatEquipment.h"
#include "cats/CatPets.h"
#include "cats/CatWork.h"
#include "cats/UnitMoves.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/OrvetCoroutine.h"
#include "stage/WorkAnimationEvents.h"
#include "stage/living/ButterflyVisit.h"

#include <algorithm>

namespace mb {
namespace {

// The riding code holds two choices: its last digit 1 adds the jump, and a value above 10 picks
// the eased approach. So 1 jumps and moves at constant speed, while 11 jumps and eases.
constexpr int JumpRiding = 1, RidingStep = 10;
constexpr float WalkTurn = 20, RideTurn = 6, SettleTurn = 10;
constexpr float ArriveSpeed = 2, RideSpeed = 2, SeatSpeed = 3, ExitSpeed = 1, ExitTurn = 5;
// EasedWithin is compared with a squared distance, so 0.05 means about 0.22 units.
constexpr float EaseRate = 2, EasedWithin = 0.05f;
constexpr float JumpFade = 0.1f, SettleFade = 0.2f, SeatFade = 0.1f, RunFade = 0.02f, ButterflyRunFade = 0.1f;
constexpr float ButterflyFade = 0.3f, LeaveButterflyFade = 0.04f, ButterflyNear = 0.6f;
// A kitten on a trip waits this far below its house.
constexpr float AwayDepth = 1000;
// The cloud ride of accessory kind 22 does not run.
constexpr int CloudRide = 3;
const WaitSeconds LeavePause{0.2f}, ButterflyStay{3};
constexpr int WorkMotionChance = 5, MotionDraws = 10;

enum Motion { AtHome = 0, InFront = 1, WalkingHome = 2 };

// Drops the height, so that directions and distances are measured across the floor only.
Vec3 Ground(Vec3 v) {
    return Vec3(v.x, 0, v.z);
}

// Slides the body onto the point and turns it to the point's facing, then sets both exactly.
Routine Settle(Ref<GameObject> body, Ref<GameObject> point, float speed) {
    // The loop ends on position alone; the turn may still be unfinished then, which is why the
    // exact pose is set afterwards. A body already on the point skips the loop and takes the
    // facing at once.
    while (body && point && body->position() != point->position()) {
        const float delta = Time::deltaTime();
        body->SetPosition(math::MoveTowards(body->position(), point->position(), speed * delta));
        body->SetRotation(math::Slerp(body->rotation(), point->rotation(), SettleTurn * delta));
        co_await WaitFrame{};
    }
    if (body && point) body->SetPositionAndRotation(point->position(), point->rotation());
}

} // namespace

Routine KittyRoutines::Walk(std::shared_ptr<Unit> unit, Vec3 target, bool fadeToRun) {
    if (!unit->_agent || !unit->_body) co_return;
    NavMeshAgent& agent = *unit->_agent;
    agent.ResetPath();
    agent.SetEnabled(true);
    // The agent was off while the body was moved directly, so it must first be put where the body
    // stands now.
    agent.Warp(unit->_body->position());
    agent.Resume();
    agent.SetDestination(target);
    CatPets::SendPet(*unit, target);
    if (unit->_anim) {
        if (fadeToRun) unit->_anim->CrossFadeInFixedTime("run", ButterflyRunFade);
        unit->_anim->SetBool("justRun", false);
    }
    while (true) {
        if (!unit->_body) co_return;
        if (agent.isOnNavMesh() && agent.remainingDistance() <= agent.stoppingDistance) break;
        // Losing the path also ends the walk, so a caller must not take its end as arrival; the
        // direct moves that follow start from wherever the body is.
        if (!agent.hasPath()) break;
        Vec3 way = agent.steeringTarget() - unit->_body->position();
        if (math::Magnitude(way) > 0) UnitMoves::TurnTowards(*unit->_body, way, WalkTurn * Time::deltaTime());
        co_await WaitFrame{};
    }
    // With the agent off, later steps can set the body's position themselves.
    agent.Stop();
    agent.SetEnabled(false);
}

// Does not wait for the kitten to settle: the return runs as its own coroutine, and the work
// starts one frame later.
Routine KittyRoutines::StartMoveAndPlay(std::shared_ptr<Unit> unit) {
    ReturnHouseCoroutine(unit, true);
    co_await WaitFrame{};
    CatWork::WorkStart(unit);
}

void KittyRoutines::ReturnHouseCoroutine(const std::shared_ptr<Unit>& unit, bool direct) {
    // Without this stop, two routines would move the same body.
    OrvetCoroutine::Stop(unit->_moveCoroutine);
    unit->_moveCoroutine = OrvetCoroutine::Start(ReturnHouse(unit, direct), "ReturnHouse");
}

Routine KittyRoutines::ReturnHouse(std::shared_ptr<Unit> unit, bool direct) {
    std::shared_ptr<Work> house = unit->_work.lock();
    if (!house || !unit->_body || !house->_info || !house->_place) co_return;
    WorkPlaceInfo& info = *house->_info;
    unit->_return_ing = true;
    GameObject* seat = info.bodyPoint.TryGet();
    // Read before the walk, so the end point holds even if the seat vanishes on the way. Without a
    // seat, the house's place and the body's present facing serve.
    const Vec3 seatAt = seat ? seat->position() : house->_place->position();
    const Quat seatFacing = seat ? seat->rotation() : unit->_body->rotation();
    if (direct) {
        unit->_motionIndex = WalkingHome;
        unit->_body->SetPosition(seatAt);
    } else {
        const Vec3 place = house->_place->position();
        GameObject* towards = info.d_move ? info.d_move.TryGet() : seat;
        Vec3 target = place;
        if (towards) {
            Vec3 way = Ground(towards->position() - place);
            // Stops short of the house, on the side the kitten will enter from. With the place at
            // the origin, the entry at (3, 5, 4) and a reach of 0.5, the floor direction is (0.6,
            // 0, 0.8) and the target (0.3, 0, 0.4).
            if (math::Magnitude(way) > 0) target += math::Normalized(way) * CatEquipment::AcceDistance(*unit);
        }
        unit->_motionIndex = WalkingHome;
        co_await Walk(unit, target, false);
        if (!unit->_body) co_return;
        unit->_motionIndex = InFront;
        // Must come after Walk, which clears this flag when it starts.
        if (unit->_anim) unit->_anim->SetBool("justRun", true);
        if (info.d_move)
            co_await UnitMoves::MoveDest(unit->_body, info.d_move->position(), ArriveSpeed, WalkTurn);
        co_await UnitMoves::MoveDest(unit->_body, seatAt, ArriveSpeed, WalkTurn);
        if (!unit->_body) co_return;
    }
    unit->_body->SetRotation(seatFacing);
    unit->_return_ing = false;
    // Undoes the mark that Kitty_ExitHouse sets on leaving.
    unit->_workingFinish = false;
    co_await GetReadyAnimation(unit, direct);
}

Routine KittyRoutines::GetReadyAnimation(std::shared_ptr<Unit> unit, bool direct) {
    std::shared_ptr<Work> house = unit->_work.lock();
    if (!house || !house->_asset || !house->_info) co_return;
    if (direct) co_await WaitFrame{};
    if (!unit->_body || !unit->_anim) co_return;
    const Entity_Work::Param& row = *house->_asset;
    const std::string& motion =
        Random::Range(0, MotionDraws) < WorkMotionChance ? row.reloadAnim : row.workAnim;
    unit->_motionIndex = AtHome;
    WorkPlaceInfo& info = *house->_info;
    GameObject* ride = info.d_ride.TryGet();
    // A riding code without a ride object falls through to the seat below.
    if (row.riding > 0 && ride) {
        if (direct) {
            unit->_anim->Play(motion);
        } else {
            if (row.riding % RidingStep == JumpRiding)
                unit->_anim->CrossFadeInFixedTime("jump_start", JumpFade);
            co_await WaitFrame{};
            while (unit->_body && info.d_ride) {
                GameObject& body = *unit->_body;
                const Vec3 rideAt = Ground(info.d_ride->position());
                const Vec3 way = rideAt - Ground(body.position());
                const float delta = Time::deltaTime();
                bool arrived = false;
                // The eased approach covers a share of the remaining gap, 4 percent in a frame of
                // 0.02 seconds, so it would hardly ever land exactly and ends once near enough.
                // The constant one can end on equality.
                if (row.riding > RidingStep) {
                    body.SetPosition(
                        math::Lerp(body.position(), rideAt, std::clamp(EaseRate * delta, 0.0f, 1.0f)));
                    arrived = way.x * way.x + way.z * way.z < EasedWithin;
                } else {
                    body.SetPosition(math::MoveTowards(body.position(), rideAt, RideSpeed * delta));
                    arrived = body.position() == rideAt;
                }
                if (arrived) break;
                if (math::Magnitude(way) > 0) UnitMoves::TurnTowards(body, way, RideTurn * delta);
                co_await WaitFrame{};
            }
            if (unit->_anim) unit->_anim->CrossFadeInFixedTime(motion, SettleFade);
        }
        // The approach above runs at height 0; this closes the remaining gap and brings the body
        // to the ride's real height and facing. A directly placed kitten slides here from its seat
        // too.
        co_await Settle(unit->_body, info.d_ride, RideSpeed);
        co_return;
    }
    GameObject* seat = info.bodyPoint.TryGet();
    if (!seat) co_return;
    if (direct) {
        unit->_anim->Play(motion);
        unit->_body->SetPositionAndRotation(seat->position(), seat->rotation());
        co_return;
    }
    unit->_anim->CrossFadeInFixedTime(motion, SeatFade);
    co_await Settle(unit->_body, info.bodyPoint, SeatSpeed);
}

Routine KittyRoutines::Kitty_ExitHouse(std::shared_ptr<Unit> unit) {
    std::shared_ptr<Work> house = unit->_work.lock();
    if (!house || !house->_asset || !house->_info || !house->_place) co_return;
    WorkPlaceInfo& info = *house->_info;
    unit->_workingFinish = true;
    if (house->_asset->riding > 0 && unit->_body) {
        if (house->_asset->riding % RidingStep == JumpRiding && unit->_anim)
            unit->_anim->SetTrigger("jump_finish");
        if (info.bodyPoint)
            co_await UnitMoves::MoveDest(unit->_body, info.bodyPoint->position(), RideSpeed, RideTurn);
    } else {
        co_await LeavePause;
    }
    // Eyes, spine and the house's things are reset before the body is checked, so the tools go
    // back even if the kitten is gone by now.
    WorkAnimationEvents::EyeControl(unit, 0);
    if (unit->_animListener) unit->_animListener->SetAngle(Vec3(0));
    if (house->_targetObj && house->_place) house->_targetObj->SetParent(house->_place.TryGet(), false);
    WorkAnimationEvents::ToolBack(*house);
    if (!unit->_body || !unit->_anim) co_return;
    const int moveType = unit->_anim->GetInteger("moveType");
    if (moveType != CloudRide) unit->_anim->SetBool("justRun", true);
    unit->_anim->CrossFadeInFixedTime("run", RunFade);
    const float reach = CatEquipment::AcceDistance(*unit);
    const Vec3 place = house->_place->position();
    Vec3 target;
    if (!info.d_move) {
        target = place + math::Normalized(unit->_body->position() - place) * reach;
    } else {
        const Vec3 approach = info.d_move->position();
        target = place + math::Normalized(approach - place) * reach;
        const Vec3 at = unit->_body->position();
        // The approach point is visited first only when it is nearer than the target. With the
        // kitten at the place and a reach of 1, an approach point 0.5 away is passed through,
        // while one 3 away is skipped.
        if (math::Distance(at, approach) < math::Distance(at, target))
            co_await UnitMoves::MoveDest(unit->_body, approach, ExitSpeed, ExitTurn);
    }
    co_await UnitMoves::MoveDest(unit->_body, Ground(target), ExitSpeed, ExitTurn);
}

void KittyRoutines::KittyGotoButterflyCoroutine(const std::shared_ptr<Unit>& unit, Ref<GameObject> butterfly,
                                                bool direct) {
    OrvetCoroutine::Stop(unit->_moveCoroutine);
    unit->_moveCoroutine =
        OrvetCoroutine::Start(KittyGotoButterfly(unit, butterfly, direct), "KittyGotoButterfly");
}

Routine KittyRoutines::KittyGotoButterfly(std::shared_ptr<Unit> unit, Ref<GameObject> butterfly,
                                          bool direct) {
    if (!butterfly) co_return;
    const Vec3 around = UnitMoves::TransAroundPos(butterfly.TryGet(), ButterflyNear, true);
    // The offset is kept rather than the spot, so the last steps follow a butterfly that has moved
    // meanwhile. They end at half the offset: 0.6 away becomes 0.3.
    const Vec3 diff = around - butterfly->position();
    if (!direct) co_await Kitty_ExitHouse(unit);
    // Leaving the house already fades to the run; asking here keeps Walk from starting that fade
    // again.
    const bool running = unit->_anim && unit->_anim->currentState() == "run";
    co_await Walk(unit, Ground(around), !running);
    if (!unit->_body || !unit->_anim) co_return;
    unit->_anim->SetBool("justRun", true);
    if (butterfly)
        co_await UnitMoves::MoveDest(unit->_body, butterfly->position() + diff * 0.5f, ArriveSpeed, WalkTurn);
    if (!unit->_anim) co_return;
    unit->_anim->CrossFadeInFixedTime("butterfly", ButterflyFade);
    co_await ButterflyStay;
    // Comes before the animator check, so the butterfly is dealt with even if the kitten vanished
    // during the stay.
    ButterflyVisit::Instance().SpawnButterflyOff(true);
    if (!unit->_anim) co_return;
    unit->_anim->SetBool("justRun", false);
    unit->_anim->CrossFadeInFixedTime("run", LeaveButterflyFade);
    // This stops the unit's stored move coroutine, which is this very routine when it was started
    // through KittyGotoButterflyCoroutine, so nothing may follow it.
    ReturnHouseCoroutine(unit, false);
}

void KittyRoutines::KittyStopAndHide(Unit& unit) {
    // Stopped first, or the running routine would move the body back on a later frame. A Walk cut
    // off this way never reaches its own switching off of the agent, so that is done here.
    OrvetCoroutine::Stop(unit._moveCoroutine);
    if (unit._agent) unit._agent->SetEnabled(false);
    std::shared_ptr<Work> house = unit._work.lock();
    if (unit._body && house && house->_place)
        unit._body->SetPosition(house->_place->position() - Vec3(0, AwayDepth, 0));
    // The walking friend went along; the kitten's dressing at its return brings it back.
    if (GameObject* friendObject = unit._petTrans.TryGet()) friendObject->SetActive(false);
}

} // namespace mb
