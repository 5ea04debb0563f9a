#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class GameObject;

// The small moves of a cat's body between navigation legs: straight to a point, turning to face it.
class UnitMoves {
public:
    // Moves the body straight to `target` at `speed` units a second, its facing blending towards
    // the way it goes by `turn` times the frame's duration, until it stands exactly there.
    static Routine MoveDest(Ref<GameObject> body, Vec3 target, float speed, float turn);
    // Turns the body to face `target` for `seconds`.
    static Routine RotateLookPos(Ref<GameObject> body, Vec3 target, float turn, float seconds);
    // One frame's turn of the body towards facing along `direction` (ground plane only).
    static void TurnTowards(GameObject& body, Vec3 direction, float share);
};

} // namespace mb
