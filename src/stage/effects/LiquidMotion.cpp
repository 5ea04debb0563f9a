/*
 * Each frame turns the surface a step toward the inverse of the mug's local rotation, limits its x
 * and z angles and spins the first child.
 */
#include "stage/effects/LiquidMotion.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<LiquidMotion> registration("LiquidMotion");

constexpr float HalfTurn = 180, FullTurn = 360;

// Angles read back in 0..360: a lean one way lies above 335, the other way below 25.
float Limited(float angle) {
    // 350 stays, 300 becomes 335 and 40 becomes 25. One clamp to 0..25 would throw 350, a lean of
    // -10, over to the other side.
    return angle > HalfTurn ? std::clamp(angle, FullTurn - LiquidMotion::TiltLimit, FullTurn)
                            : std::clamp(angle, 0.0f, LiquidMotion::TiltLimit);
}
} // namespace

void LiquidMotion::Update() {
    GameObject& surface = transform();
    GameObject* mug = surface.parent();
    if (!mug) return;
    const float dt = Time::deltaTime();
    // The step is capped by time, 5.2 for a frame of 0.02 s, so the surface lags behind a quick
    // tilt.
    Quat turned =
        math::RotateTowards(surface.localRotation(), math::Inverse(mug->localRotation()), SloshSpeed * dt);
    Vec3 angles = math::ToEuler(turned);
    surface.SetLocalEulerAngles(Vec3(Limited(angles.x), angles.y, Limited(angles.z)));
    if (GameObject* liquid = surface.TryGetChild(0)) liquid->Rotate(Vec3(0, SpinSpeed * dt, 0));
}

} // namespace mb
