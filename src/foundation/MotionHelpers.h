#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <string>

namespace mb {

class ClipPlayer;
class GameObject;

// The game manager's small motion effects: the bounce of a pressed button, a screen element's
// pop-in, scale tweens, shakes of a position or a rotation, moves and turns toward a target, and
// one clip played before a cross-fade to the next. Those started here run on the shared runner;
// the move-and-turn routines are handed back for the caller to run on its own component.
class MotionHelpers : public MethodGroup<MotionHelpers> {
public:
    MotionHelpers();

    // The bounce: up to 1.1, down to 0.96 and back to 1 over 0.24 s, flat at every key.
    Curve btCurve;
    // The running bounce of each button; at most one per object.
    std::map<ObjectId, RoutineHandle> dicScaleTweenTrans;

    // A bounce of 0.2 s that ends snapped to scale 1; a second press restarts it.
    void ScaleTweenButton(GameObject& target);
    // Pops an object in from half size, after an optional wait out of sight.
    void ScaleTweenUI(GameObject& target, const WaitSeconds* delay);
    void ScaleTweenTransform(GameObject& target, Vec3 start, Vec3 goal, float speed,
                             std::function<void()> finish);
    void ScaleTransformDuration(GameObject& target, Vec3 start, Vec3 goal, const WaitSeconds* duration,
                                std::function<void()> finish);
    // Swings count times about the start, each leg 1/speed s long and reduce times the last one.
    void ShakeTrans(GameObject& target, Vec3 direction, int speed, int count, std::function<void()> action,
                    float reduce);
    void ShakeRotTrans(GameObject& target, Vec3 direction, int speed, int count, std::function<void()> action,
                       float reduce);
    void MoveTargetPos(GameObject& target, Vec3 goal, float speed);
    // Moves and turns toward a local pose; the turn is snapped once the move arrives.
    static Routine TransformTarget(Ref<GameObject> target, Vec3 position, Quat rotation, int speed);
    static void TransformTarget_Direct(GameObject& target, Vec3 position, Quat rotation);
    static Routine TransformRotate(Ref<GameObject> target, Quat rotation, int speed);
    // Plays first, and cross-fades to next 2.5 fade-lengths before first would end.
    void CrossFadeQueued(ClipPlayer& animation, std::string first, std::string next, float fade);

private:
    static Routine BounceRoutine(Ref<GameObject> target);
};

} // namespace mb
