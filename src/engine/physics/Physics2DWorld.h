#pragma once
#include "engine/core/Math.h"

class b2Joint;
class b2World;

namespace mb {

class GameObject;

// The flat physics world of the Body2D and Hinge2D components. It steps once a frame in the
// animation phase, after the routines have placed what they move, in substeps short enough for
// balls not to pass through thin walls.
class Physics2DWorld {
public:
    static constexpr float MaxSubstep = 1.0f / 120;
    static constexpr int MaxSubsteps = 8;
    // A kinematic body moved farther than this in one frame jumps there instead of sweeping.
    static constexpr float MaxKinematicMove = 0.5f;

    static void SetGravity(Vec2 gravity);
    static Vec2 Gravity();
    // Moves the world on by seconds: kinematic bodies to where their objects stand, the others by
    // physics, and the poses back to their objects.
    static void Step(float seconds);
    // The nearest object on the mask's layers whose body the segment from origin along direction
    // (a unit vector) for length meets; null when none.
    static GameObject* Raycast(Vec2 origin, Vec2 direction, float length, int layerMask,
                               Vec2* point = nullptr);
    static int BodyCount();

    // The world the components live in, made on first use; gone at an engine reset.
    static b2World& Native();
    // A joint that went with one of its bodies.
    static void JointGone(b2Joint* joint);
};

} // namespace mb
