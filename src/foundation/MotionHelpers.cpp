/*
 * Animates objects with coroutines that take one step a frame and scale that step by the frame's
 * time. The effects started here pass a Ref and their settings by value to a routine on
 * OrvetCoroutine, because the routine outlives the call. Only the button bounce keeps its handle,
 * in dicScaleTweenTrans, so that it can be restarted; the others run to their end with no handle
 * kept here. TransformTarget and TransformRotate are not started at all: they do nothing until the
 * caller runs the routine it gets back.
 */
#include "foundation/MotionHelpers.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/OrvetCoroutine.h"

namespace mb {
namespace {

// The bounce ends a little before its curve does, snapped to 1.
constexpr float BounceLength = 0.2f;
// The pop-in starts at half size, aims a touch past full size and snaps to it after 0.1 s.
constexpr float PopStart = 0.5f, PopGoal = 1.05f, PopLength = 0.1f, PopRate = 20;
// A delayed pop-in waits this far behind the UI camera.
constexpr float OutOfSight = 10000;
// The share of the rest that a turn covers each second, per unit of speed.
constexpr float TurnRate = 3 * 0.25f;
// The cross-fade starts this many fade-lengths before the first clip ends.
constexpr float FadeLead = 2.5f;

// The value at each key is a scale factor. The last key lies beyond BounceLength, so the final
// stretch back to 1 is cut short by the snap in BounceRoutine.
Curve MakeBounce() {
    return Curve({{0, 1, 0, 0}, {0.08f, 1.1f, 0, 0}, {0.16f, 0.96f, 0, 0}, {0.24f, 1, 0, 0}});
}

// A null delay starts the pop at once. Otherwise the pointer must still be valid when the routine
// reaches its wait, since the WaitSeconds itself is not copied into the routine's parameters.
Routine PopIn(Ref<GameObject> target, const WaitSeconds* delay) {
    if (delay) {
        target->SetLocalPosition(target->localPosition() + Vec3{0, 0, OutOfSight});
        co_await delay;
        // Subtracts the offset instead of restoring a saved position, so a move made by other code
        // during the wait is kept.
        target->SetLocalPosition(target->localPosition() - Vec3{0, 0, OutOfSight});
    }
    // The scale is set before the object is activated, so that it never appears at its old size
    // first.
    target->SetLocalScale(Vec3{PopStart});
    target->SetActive(true);
    float t = 0;
    Vec3 goal{PopGoal};
    while (t < PopLength) {
        t += Time::deltaTime();
        // An object destroyed or hidden part way ends the routine at its current scale; the next
        // pop-in starts again from half size.
        if (!target || !target->activeInHierarchy()) co_return;
        Vec3 scale = target->localScale();
        // Each frame closes a share of the gap that is left. At 60 frames a second the share is a
        // third, so the scale goes 0.5, 0.683, 0.806 and slows toward 1.05. The clamp stops a
        // frame longer than 0.05 s from shooting past the goal.
        target->SetLocalScale(scale + (goal - scale) * math::Clamp01(Time::deltaTime() * PopRate));
        co_await WaitFrame{};
    }
    target->SetLocalScale(Vec3{1});
}

// Speed is in scale units per second and must be above zero, or the goal is never reached and
// finish never runs. When start already matches goal, finish is called without waiting a frame.
Routine ScaleBySpeed(Ref<GameObject> target, Vec3 start, Vec3 goal, float speed,
                     std::function<void()> finish) {
    target->SetLocalScale(start);
    while (!math::Approximately(target->localScale(), goal)) {
        target->SetLocalScale(math::MoveTowards(target->localScale(), goal, speed * Time::deltaTime()));
        co_await WaitFrame{};
    }
    if (finish) finish();
}

// No steps are shown between the two sizes: the object holds start for the whole wait and then
// jumps to goal.
Routine ScaleAfter(Ref<GameObject> target, Vec3 start, Vec3 goal, const WaitSeconds* duration,
                   std::function<void()> finish) {
    target->SetLocalScale(start);
    co_await duration;
    target->SetLocalScale(goal);
    if (finish) finish();
}

// Speed must be above zero, because each leg lasts 1/speed seconds and 0 would make it endless. A
// count of 0 skips the swings and goes straight to action.
Routine Shake(Ref<GameObject> target, Vec3 direction, int speed, int count, std::function<void()> action,
              float reduce) {
    Vec3 origin = target->localPosition();
    for (int leg = 0; leg < count; ++leg) {
        // Goals are measured from the origin, not from where the last leg stopped, so the swings
        // do not drift.
        Vec3 goal = origin + direction;
        for (float left = 1.0f / float(speed); left > 0; left -= Time::deltaTime()) {
            Vec3 at = target->localPosition();
            // The step is a share of the remaining way, so a leg slows down and covers roughly two
            // thirds of the distance before its time is up.
            target->SetLocalPosition(at + (goal - at) * math::Clamp01(Time::deltaTime() * float(speed)));
            co_await WaitFrame{};
        }
        // A negative reduce makes the object swing to both sides: with -0.5 a direction of 10
        // gives goals at +10, -5 and +2.5. A positive one keeps every goal on the same side.
        direction *= reduce;
    }
    target->SetLocalPosition(origin);
    if (action) action();
}

// Works like Shake, but on the world rotation, with direction in Euler angles. Only its x and z
// count; y is ignored.
Routine ShakeRotation(Ref<GameObject> target, Vec3 direction, int speed, int count,
                      std::function<void()> action, float reduce) {
    Quat origin = target->rotation();
    Vec3 euler = math::ToEuler(origin);
    for (int leg = 0; leg < count; ++leg) {
        Quat goal = math::Euler(euler.x + direction.x, euler.y, euler.z + direction.z);
        for (float left = 1.0f / float(speed); left > 0; left -= Time::deltaTime()) {
            float share = std::min(1.0f, Time::deltaTime() * float(speed));
            target->SetRotation(math::Slerp(target->rotation(), goal, share));
            co_await WaitFrame{};
        }
        direction *= reduce;
    }
    // Puts back the saved quaternion itself, so nothing is lost by the trip through Euler angles.
    target->SetRotation(origin);
    if (action) action();
}

// Moves in world space at a constant speed, which must be above zero for the routine to end. It
// stops once the position is approximately the goal, without a final snap.
Routine MoveTo(Ref<GameObject> target, Vec3 goal, float speed) {
    while (!math::Approximately(target->position(), goal)) {
        target->SetPosition(math::MoveTowards(target->position(), goal, speed * Time::deltaTime()));
        co_await WaitFrame{};
    }
}

Routine PlayThenFade(Ref<ClipPlayer> animation, std::string first, std::string next, float fade) {
    // Here fade is a share of the first clip's length: a 2 s clip with a fade of 0.2 plays for 2 *
    // (1 - 0.5) = 1 s. A fade above 0.4 makes the time negative, so the cross-fade follows after
    // the single frame below.
    float playTime = animation->Length(first) * (1 - FadeLead * fade);
    float clock = 0;
    animation->Play(first);
    co_await WaitFrame{};
    while (clock < playTime) {
        clock += Time::deltaTime();
        // Once the object is hidden the sequence is dropped and the next clip is not started.
        if (!animation->gameObject().activeInHierarchy()) co_return;
        co_await WaitFrame{};
    }
    animation->CrossFade(next, fade);
}

} // namespace

MotionHelpers::MotionHelpers() : btCurve(MakeBounce()) {}

Routine MotionHelpers::BounceRoutine(Ref<GameObject> target) {
    // The id is taken while the object still exists, as the map entry is erased by it at the end.
    ObjectId id = target.GetId();
    float t = 0;
    while (t < BounceLength) {
        t += Time::deltaTime();
        float factor = Instance().btCurve.Evaluate(t);
        if (!target) co_return;
        // The factor replaces the local scale instead of multiplying it, so the bounce suits
        // objects that rest at scale 1.
        target->SetLocalScale(Vec3{factor});
        co_await WaitFrame{};
    }
    if (!target) co_return;
    // Halfway between the last two keys, at 0.2 s, the curve stands at 0.98; this closes the
    // remainder.
    target->SetLocalScale(Vec3{1});
    Instance().dicScaleTweenTrans.erase(id);
}

void MotionHelpers::ScaleTweenButton(GameObject& target) {
    ObjectId id = Ref<GameObject>(&target).GetId();
    auto entry = dicScaleTweenTrans.find(id);
    if (entry == dicScaleTweenTrans.end()) {
        dicScaleTweenTrans[id] = OrvetCoroutine::Start(BounceRoutine(&target), "ScaleTweenButton_Loop_1");
        return;
    }
    // The old bounce has to stop first. Left running, it would write the same scale as the new one
    // and, on finishing, erase the new one's entry.
    OrvetCoroutine::Stop(entry->second);
    entry->second = OrvetCoroutine::Start(BounceRoutine(&target), "ScaleTweenButton_Loop_0");
}

void MotionHelpers::ScaleTweenUI(GameObject& target, const WaitSeconds* delay) {
    OrvetCoroutine::Start(PopIn(&target, delay), "ScaleTweenUI_Loop");
}

void MotionHelpers::ScaleTweenTransform(GameObject& target, Vec3 start, Vec3 goal, float speed,
                                        std::function<void()> finish) {
    OrvetCoroutine::Start(ScaleBySpeed(&target, start, goal, speed, std::move(finish)),
                          "ScaleTweenTransform_Coroutine");
}

void MotionHelpers::ScaleTransformDuration(GameObject& target, Vec3 start, Vec3 goal,
                                           const WaitSeconds* duration, std::function<void()> finish) {
    OrvetCoroutine::Start(ScaleAfter(&target, start, goal, duration, std::move(finish)),
                          "ScaleTransformDuration_Coroutine");
}

void MotionHelpers::ShakeTrans(GameObject& target, Vec3 direction, int speed, int count,
                               std::function<void()> action, float reduce) {
    OrvetCoroutine::Start(Shake(&target, direction, speed, count, std::move(action), reduce),
                          "ShakeTrans_Coroutine");
}

void MotionHelpers::ShakeRotTrans(GameObject& target, Vec3 direction, int speed, int count,
                                  std::function<void()> action, float reduce) {
    OrvetCoroutine::Start(ShakeRotation(&target, direction, speed, count, std::move(action), reduce),
                          "ShakeRotTrans_Coroutine");
}

void MotionHelpers::MoveTargetPos(GameObject& target, Vec3 goal, float speed) {
    OrvetCoroutine::Start(MoveTo(&target, goal, speed), "MoveTargetPosCoroutine");
}

// The move runs at constant speed while the turn eases, and only the position decides when the
// loop ends. A target already in place therefore has its rotation snapped at once.
Routine MotionHelpers::TransformTarget(Ref<GameObject> target, Vec3 position, Quat rotation, int speed) {
    while (!math::Approximately(target->localPosition(), position)) {
        target->SetLocalPosition(
            math::MoveTowards(target->localPosition(), position, float(speed) * Time::deltaTime()));
        target->SetLocalRotation(
            math::Slerp(target->localRotation(), rotation, Time::deltaTime() * float(speed) * TurnRate));
        co_await WaitFrame{};
    }
    TransformTarget_Direct(*target, position, rotation);
}

void MotionHelpers::TransformTarget_Direct(GameObject& target, Vec3 position, Quat rotation) {
    target.SetLocalPosition(position);
    target.SetLocalRotation(rotation);
}

Routine MotionHelpers::TransformRotate(Ref<GameObject> target, Quat rotation, int speed) {
    while (!math::Approximately(target->localRotation(), rotation)) {
        target->SetLocalRotation(
            math::Slerp(target->localRotation(), rotation, Time::deltaTime() * float(speed) * TurnRate));
        co_await WaitFrame{};
    }
    // The easing only approaches the goal, so the last small difference is closed here.
    target->SetLocalRotation(rotation);
}

void MotionHelpers::CrossFadeQueued(ClipPlayer& animation, std::string first, std::string next, float fade) {
    OrvetCoroutine::Start(PlayThenFade(&animation, std::move(first), std::move(next), fade),
                          "CrossFadeQueued");
}

} // namespace mb
