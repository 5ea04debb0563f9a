#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class GameObject;
class Work;

// The small moves of a cat's body off the navigation: straight to a point or a moving node while
// turning towards where it goes, a turn on the spot, and random points round a place where a cat
// stands while it delivers or plays.
class UnitMoves {
public:
    // Moves the body straight to `target` at `speed` units a second, its facing blending towards
    // the way it goes by `turn` times the frame's duration, until it stands exactly there. Each
    // frame first waits, then moves.
    static Routine MoveDest(Ref<GameObject> body, Vec3 target, float speed, float turn);
    static Routine MoveDest(Ref<GameObject> body, Ref<GameObject> target, float speed, float turn);
    // The same, facing `lookAt` instead of the way it goes.
    static Routine MoveDestWithRotate(Ref<GameObject> body, Vec3 target, Vec3 lookAt, float speed,
                                      float turn);
    // Follows a node that may move.
    static Routine MoveDestWithRotate(Ref<GameObject> body, Ref<GameObject> target, float speed, float turn);
    // Turns the body to face `target` (it may tilt) for just over a second.
    static Routine RotateLookPos(Ref<GameObject> body, Vec3 target, float turn);
    // One frame's turn of the body towards facing along `direction`.
    static void TurnTowards(GameObject& body, Vec3 direction, float share);

    // A random offset round a place: one of eight with the points behind it, or five without.
    static Vec3 AroundDiffPos(bool useBack);
    // A random point round the node (the offset scaled by `mul` when above 0), or the offset alone.
    static Vec3 TransAroundPos(const GameObject* node, float mul, bool useBack);
    // Round the work's place; the points behind it only for works that show the butterfly.
    static Vec3 WorkAroundPos(const Work& work, float mul);
    // Where a cat steps out of a place to: `distance` from the place towards `from`, on the ground.
    static Vec3 StepAwayPoint(Vec3 place, Vec3 from, float distance);
    // Where a cat coming to a place leaves the navigation: `distance` from it on the side of its
    // approach point (its body point without one), straight ahead when they coincide.
    static Vec3 ApproachPoint(const Work& work, float distance);
    static Vec3 Mul(Vec3 target, Vec3 mul) { return target * mul; }
    static bool IsZero(Vec3 v);
};

} // namespace mb
