/*
 * Strolls a pet around its cat's work, or plays it on the spot beside a screen body. In the field
 * the SetAroundPos loop either shows the special motion or sends the agent to a new spot, and
 * Update notices the arrival and clears moveOn, which lets the loop choose again. In a room the
 * agent is off and separate loops change only the clip, effect and look. Both modes share
 * SetAltToNormal for the special motion.
 */
#include "stage/pets/Pet_Ground.h"

#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/RandomHelpers.h"
#include "foundation/TimedActions.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<Pet_Ground> registration("Pet_Ground");

enum Clip { Walk = 0, Idle = 1, Special = 2 };
// Spots beside the work lie this far from its centre, mostly on the camera's side.
constexpr float AroundDistance = 0.7f;
constexpr float WalkTurn = 20, IdleTurn = 15;
constexpr float SpecialFade = 0.1f, BackFade = 0.2f, RoomRunFade = 0.2f, RoomIdleFade = 0.1f;
constexpr float RoomRunRate = 40;
constexpr int UiLayer = 5;
const Vec3 RoomPlace(0.3f, 0, -0.25f);
constexpr float RoomYaw = 20, RoomLean = -10;
// The special motion's length codes, in tenths of a second.
constexpr int DurationCodes[] = {1, 2, 5, 10, 15, 20, 25, 30};
// The pauses of the stroll: a draw of 0..4.
constexpr float RandWaits[] = {2, 1, 3, 6, 2};

bool Same(Vec3 a, Vec3 b) {
    return math::Magnitude(a - b) < 1e-5f;
}

} // namespace

void Pet_Ground::Awake() {
    if (GameObject* first = gameObject().TryGetChild(0))
        myAnim = Ref<ClipPlayer>(first->GetComponent<ClipPlayer>());
    myAgent = Ref<NavMeshAgent>(gameObject().GetComponent<NavMeshAgent>());
    DrawTargetRot();
    // An empty tex_alt means no special motion. It is also cleared when there is no renderer, so
    // SetAltToNormal needs just one test for both cases.
    if (tex_alt.empty()) return;
    ModelRenderer* renderer = gameObject().GetComponentInChildren<ModelRenderer>();
    if (!renderer) {
        tex_alt.clear();
        return;
    }
    myRenderer = Ref<ModelRenderer>(renderer);
    tex_normal = renderer->variables;
}

void Pet_Ground::DrawTargetRot() {
    targetRot = math::LookRotation(Vec3(Random::Range(-0.5f, 0.0f), 0, Random::Range(0.0f, 0.5f)));
}

// A draw of (-0.3, 0, 0.4) has length 0.5 and is stretched to (-0.42, 0, 0.56), length 0.7, then
// moved to the work's place. Without a work the spot is relative to the world's origin. Each call
// also draws a new heading for the idle turn.
Vec3 Pet_Ground::GetWorkAroundPos() {
    Vec3 around(Random::Range(-0.5f, 0.1f), 0, Random::Range(-0.1f, 0.5f));
    const float length = math::Magnitude(around);
    around = length > 0 ? around * (AroundDistance / length) : Vec3(0);
    std::shared_ptr<Unit> unit = targetUnit.lock();
    std::shared_ptr<Work> work = unit ? unit->_work.lock() : nullptr;
    if (work && work->_place) around = around + work->_place->position();
    DrawTargetRot();
    return around;
}

// Only listed codes count: 15 gives 1.5 seconds, while 12 gives 0, which the callers turn into a
// wait of one frame.
float Pet_Ground::GetDuration(int code) {
    return std::find(std::begin(DurationCodes), std::end(DurationCodes), code) != std::end(DurationCodes)
               ? float(code) / 10
               : 0;
}

float Pet_Ground::GetRandWait() {
    return RandWaits[RandomHelpers::GetRandom(int(std::size(RandWaits)))];
}

void Pet_Ground::SetTarget(const std::shared_ptr<Unit>& unit) {
    targetUnit = unit;
    const Vec3 spot = GetWorkAroundPos();
    gameObject().SetPosition(spot);
    // The agent keeps a position of its own, so it is warped to the spot as well as the object.
    if (NavMeshAgent* agent = myAgent.TryGet(); agent && agent->enabled()) agent->Warp(spot);
    StartCoroutine(SetAroundPos(Ref<Pet_Ground>(this)), "Pet_Ground.SetAroundPos");
}

void Pet_Ground::SetDestination(Vec3 position) {
    moveOn = true;
    if (NavMeshAgent* agent = myAgent.TryGet()) {
        // The agent is enabled before it is given a goal, since a disabled one cannot take a
        // destination.
        agent->SetEnabled(true);
        agent->Resume();
        agent->SetDestination(position);
    }
    Fade(Walk, animFadeFactor);
    if (pt_move) pt_move->Play();
}

// A clip the pet does not have is skipped and the current one goes on.
void Pet_Ground::Fade(int clip, float seconds) {
    ClipPlayer* anim = myAnim.TryGet();
    if (!anim || clip >= int(anim->clips.size())) return;
    anim->CrossFade(anim->clips[size_t(clip)], seconds);
}

void Pet_Ground::Wear(const std::string& look) {
    ModelRenderer* renderer = myRenderer.TryGet();
    // Nothing is shown again when the look is already worn.
    if (!renderer || renderer->variables == look) return;
    renderer->variables = look;
    renderer->Show();
}

Routine Pet_Ground::SetAroundPos(Ref<Pet_Ground> self) {
    co_await WaitFrame{};
    while (self) {
        std::shared_ptr<Unit> unit = self->targetUnit.lock();
        // A new choice is made only while the cat is at work and the pet has finished its last
        // walk.
        if (unit && !unit->_workingFinish && !self->moveOn) {
            bool played = false;
            // The callback reports whether the motion was shown, so the pet either performs or
            // walks in one round. The captured flag lives in this routine, which waits here until
            // the call is done.
            co_await SetAltToNormal(self, [&played] { played = true; });
            if (!self) co_return;
            if (!played) self->SetDestination(self->GetWorkAroundPos());
        }
        co_await WaitSeconds{GetRandWait()};
    }
}

// When the motion is not due, this still waits one frame before returning and never calls played.
Routine Pet_Ground::SetAltToNormal(Ref<Pet_Ground> self, std::function<void()> played) {
    if (!self || self->tex_alt.empty() || !RandomHelpers::JudgeRate(float(self->rndMotionRate))) {
        co_await WaitFrame{};
        co_return;
    }
    if (played) played();
    ClipPlayer* anim = self->myAnim.TryGet();
    if (anim && anim->clips.size() > Special) self->Fade(Special, SpecialFade);
    self->Wear(self->tex_alt);
    if (self->pt_impact) self->pt_impact->Play();
    const float duration = GetDuration(self->rndMotionDuration);
    if (duration > 0)
        co_await WaitSeconds{duration};
    else
        co_await WaitFrame{};
    // The pet may have been destroyed during the wait, so it is tested first and the clip player
    // is fetched again rather than reused.
    if (!self) co_return;
    anim = self->myAnim.TryGet();
    if (anim && anim->clips.size() > Idle) self->Fade(Idle, BackFade);
    self->Wear(self->tex_normal);
}

void Pet_Ground::Update() {
    GameObject& me = gameObject();
    const float dt = Time::deltaTime();
    NavMeshAgent* agent = myAgent.TryGet();
    if (moveOn && agent) {
        if (agent->remainingDistance() <= agent->stoppingDistance) {
            agent->Stop();
            moveOn = false;
            if (pt_move) pt_move->Stop();
            Fade(Idle, animFadeFactor);
        }
        // The agent's steering target is the next corner of its path. Height is dropped so that
        // the pet does not tip on slopes, and a zero way is skipped because it has no direction.
        Vec3 way = agent->steeringTarget() - me.position();
        way.y = 0;
        if (!Same(way, Vec3(0)))
            me.SetRotation(
                math::Slerp(me.rotation(), math::LookRotation(way), std::clamp(WalkTurn * dt, 0.0f, 1.0f)));
    } else if (!moveOn && idleRotation) {
        me.SetRotation(math::Slerp(me.rotation(), targetRot, std::clamp(IdleTurn * dt, 0.0f, 1.0f)));
    }
}

void Pet_Ground::SetTargetRoom(GameObject& body) {
    // Otherwise Update would turn the pet towards targetRot and undo the rotation set below.
    idleRotation = false;
    if (NavMeshAgent* agent = myAgent.TryGet()) agent->SetEnabled(false);
    GameObject& me = gameObject();
    me.SetParent(&body, false);
    me.SetLocalPosition(RoomPlace);
    me.SetLayerRecursively(UiLayer);
    me.SetLocalScale(Vec3(1));
    me.SetLocalRotation(math::Euler(0, Random::Range(-RoomYaw, RoomYaw), 0));
    // The lean is applied later by a delayed action, so it holds a Ref in case the pet is gone by
    // then.
    Ref<GameObject> pet(&me);
    TimedActions::Instance().DoDelayAction(
        "SetTargetRoom",
        [pet] {
            if (GameObject* object = pet.TryGet()) object->Rotate(Vec3(RoomLean, 0, 0), true);
        },
        nullptr);
    if (rndMotionDuration > 0) StartCoroutine(SetAltTex(Ref<Pet_Ground>(this)), "Pet_Ground.SetAltTex");
    // Below 1 there is no running in the room: the pet plays its idle clip, if it has one, and no
    // loop is started.
    if (runInRoomDuration < 1) {
        if (ClipPlayer* anim = myAnim.TryGet(); anim && anim->clips.size() > Idle)
            anim->Play(anim->clips[Idle]);
    } else {
        StartCoroutine(SetAroundPosRoom(Ref<Pet_Ground>(this)), "Pet_Ground.SetAroundPosRoom");
    }
}

Routine Pet_Ground::SetAltTex(Ref<Pet_Ground> self) {
    while (self) {
        // The callback is empty because this loop pauses the same way whether or not the motion
        // was shown.
        co_await SetAltToNormal(self, {});
        co_await WaitSeconds{GetRandWait()};
    }
}

Routine Pet_Ground::SetAroundPosRoom(Ref<Pet_Ground> self) {
    while (self) {
        if (RandomHelpers::JudgeRate(RoomRunRate)) {
            if (self->pt_move) self->pt_move->Play();
            self->Fade(Walk, RoomRunFade);
            // The pet walks on the spot: a code of 20 plays the walk clip for 2 seconds and its
            // position does not change.
            const float run = GetDuration(self->runInRoomDuration);
            if (run > 0)
                co_await WaitSeconds{run};
            else
                co_await WaitFrame{};
            if (!self) co_return;
        }
        // Reached on every round, also when no run was drawn, so each round ends in the idle clip
        // with the effect stopped.
        if (self->pt_move) self->pt_move->Stop();
        self->Fade(Idle, RoomIdleFade);
        co_await WaitSeconds{GetRandWait()};
    }
}

} // namespace mb
