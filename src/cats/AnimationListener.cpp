/*
 * Passes a cat's animation events and state changes on to its unit, its accessory and the stage,
 * and adjusts the spine and head on top of the animated pose. Init supplies the unit, which is
 * locked at each use, so an event that comes after the unit is gone does nothing. LookCamera
 * starts a routine that steps lookAtMode through its stages, and LateUpdate reads that mode every
 * frame to blend the head towards the target or back.
 */
#include "cats/AnimationListener.h"

#include "economy/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/OrvetCoroutine.h"
#include "stage/Spawn.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mb {
namespace {
// Binds each name to its method, so that code holding only the text can call it; a renamed method
// must keep its text here.
const RegisterComponent<AnimationListener>
    registration("AnimationListener", {{"SetEvent", &AnimationListener::SetEvent},
                                       {"SpecialMotion", &AnimationListener::SpecialMotion},
                                       {"RestMotion", &AnimationListener::RestMotion},
                                       {"EyeControl", &AnimationListener::EyeControl},
                                       {"FootStep", &AnimationListener::FootStep},
                                       {"PlaySound", &AnimationListener::PlaySound},
                                       {"AirMoveStart", &AnimationListener::AirMoveStart},
                                       {"AirMoveFinish", &AnimationListener::AirMoveFinish},
                                       {"RideMoveStart", &AnimationListener::RideMoveStart},
                                       {"RideMoveFinish", &AnimationListener::RideMoveFinish},
                                       {"LookCameraInstant", &AnimationListener::LookCameraInstant}});

// The spine follows its target angle at this rate, the head look at its own.
constexpr float SpineRate = 5, LookRate = 10;
// Past this turn the head gives up the look and keeps its animated pose.
constexpr float LookLimit = 80;
// Long enough for the look to fade out: at 30 frames a second the blend keeps two thirds of itself
// each frame, which after 30 frames is next to nothing.
constexpr float TurnBackSeconds = 1;
const Vec3 CameraWay(-0.7f, 0, -0.7f);
const Vec3 LookUp(0, 0.3f, 1);
constexpr int SpineChild = 2;

// The hooks on the cat's states of flying (a broom, wings) and of riding (a kickboard, the cloud, a car):
// entering one tells the accessory its move starts, leaving it that the move is over.
void OnState_Air(AnimationListener& listener, const std::string& state, bool entered) {
    if (state != "fly") return;
    entered ? listener.AirMoveStart() : listener.AirMoveFinish();
}
void OnState_Ride(AnimationListener& listener, const std::string& state, bool entered) {
    if (state != "kickboard" && state != "cloud_ride" && state != "drive") return;
    entered ? listener.RideMoveStart() : listener.RideMoveFinish();
}
} // namespace

// A unit without a body leaves the previous myBody in place.
void AnimationListener::Init(const std::shared_ptr<Unit>& unit) {
    myUnit = unit;
    if (unit && unit->_body) myBody = unit->_body;
}

// Follows the first child down three levels and then takes the third child there. If a step is
// missing, spine stays empty and LateUpdate skips the bend.
void AnimationListener::SetSpine() {
    GameObject* at = &gameObject();
    for (int depth = 0; depth < 3 && at; ++depth)
        at = at->TryGetChild(0);
    spine = Ref<GameObject>(at ? at->TryGetChild(SpineChild) : nullptr);
}

// The whole text must be a number: "12" passes 12 and an empty value passes 0, while "12a" or "
// 12" is reported and the handler is not called. The locked owner keeps the unit alive during the
// call.
void AnimationListener::Forward(const Handler& handler, const std::string& value) {
    std::shared_ptr<Unit> owner = myUnit.lock();
    if (!handler || !owner) return;
    int number = 0;
    if (!value.empty()) {
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc{} || end != value.data() + value.size()) {
            Faults::Report("clip", gameObject().GetName(),
                           "an animation event value that is no whole number: " + value);
            return;
        }
    }
    handler(owner, number);
}

void AnimationListener::FootStep() {
    std::shared_ptr<Unit> owner = myUnit.lock();
    if (!owner) return;
    if (Spawn* stage = Spawn::Instance()) stage->StageWeather::FootStep(*owner);
}

// The hooks hold a Ref and test it, since the animator may still call them after this listener is
// gone. Each call adds another pair, so a second call on the same animator would report every move
// twice.
void AnimationListener::WatchMoves(Animator& anim) {
    Ref<AnimationListener> self(this);
    anim.StateEntered().Add([self](const std::string& state) {
        if (!self) return;
        OnState_Air(*self, state, true);
        OnState_Ride(*self, state, true);
    });
    anim.StateExited().Add([self](const std::string& state) {
        if (!self) return;
        OnState_Air(*self, state, false);
        OnState_Ride(*self, state, false);
    });
}

void AnimationListener::TellAccessory(const std::string& message) {
    std::shared_ptr<Unit> owner = myUnit.lock();
    if (GameObject* accessory = owner ? owner->_acceTrans.TryGet() : nullptr) accessory->SendMessage(message);
}

void AnimationListener::LookCamera(float wait) {
    if (!head || !myBody) return;
    Vec3 forward = myBody->forward();
    // Only a body turned the right way looks round: forward (0, 0, 1) gives 1 and goes on, (1, 0,
    // 0) gives -1 and is ignored.
    if (forward.z - forward.x < 0) return;
    targetHeadRot = math::LookRotation(CameraWay, LookUp);
    // The earlier routine is stopped first, or its later steps would end the new look too soon.
    OrvetCoroutine::Stop(coLookAtMode);
    coLookAtMode = OrvetCoroutine::Start(LookAtModeCoroutine(Ref<AnimationListener>(this), wait),
                                         "AnimationListener__LookAtModeCoroutine");
}

void AnimationListener::LookCameraInstant(std::string mode) {
    // Sets the mode at once, with no routine to end it, and the head turns to whatever target was
    // last set. Text that is no number gives 0, which leaves the head alone.
    lookAtMode = std::atoi(mode.c_str());
}

// Mode 1 turns the head for the given wait, -1 eases it back for a second, and 0 ends the work.
// The listener may be destroyed during a wait, so self is tested again after each one.
Routine AnimationListener::LookAtModeCoroutine(Ref<AnimationListener> self, float wait) {
    if (!self) co_return;
    self->lookAtMode = 1;
    self->EyeControl("0");
    co_await WaitSeconds{wait};
    if (!self) co_return;
    self->lookAtMode = -1;
    co_await WaitSeconds{TurnBackSeconds};
    if (self) self->lookAtMode = 0;
}

void AnimationListener::LateUpdate() {
    const float delta = Time::deltaTime();
    if (GameObject* bone = spine.TryGet()) {
        // Closes part of the gap each frame: a sixth at 30 frames a second. The cap at 1 keeps a
        // frame longer than 0.2 seconds from overshooting the target.
        curSpineAngle += (targetSpineAngle - curSpineAngle) * std::min(1.0f, delta * SpineRate);
        // The angle is added to the bone's present rotation, so this relies on the animation
        // posing the bone anew each frame; otherwise the bend would add up.
        bone->SetEulerAngles(bone->eulerAngles() + curSpineAngle);
    }
    GameObject* bone = head.TryGet();
    if (lookAtMode == 0 || !bone) return;
    float goal = 0;
    // The goal stays 0 in mode -1, or when the target is 80 degrees or more from the animated
    // pose, so t falls gradually and the head eases back without a snap.
    if (lookAtMode == 1 && math::Angle(bone->rotation(), targetHeadRot) < LookLimit) goal = 1;
    t += (goal - t) * std::min(1.0f, delta * LookRate);
    bone->SetRotation(math::Slerp(bone->rotation(), targetHeadRot, t));
}

} // namespace mb
