/*
 * Start builds the speed curve and sets the first pose; Update then works out the angles afresh
 * from the global time, so frame rate errors do not add up.
 */
#include "stage/effects/Sprite_Rotation.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mb {
namespace {
const RegisterComponent<Sprite_Rotation> registration("Sprite_Rotation");
} // namespace

void Sprite_Rotation::Start() {
    std::vector<Curve::Key> keys;
    for (Vec2 key : speedCurve)
        keys.push_back({.time = key.x, .value = key.y});
    curve_ = keys.empty() ? Curve::Constant(0, 1, 1) : Curve(std::move(keys));
    transform().SetLocalEulerAngles(startRotation);
}

void Sprite_Rotation::Update() {
    const float t = float(Time::time());
    const float swing = t * speed * curve_.Evaluate(t);
    Vec3 angles = transform().localEulerAngles();
    for (int axis = 0; axis < 3; ++axis)
        if (rotationAmount[axis] != 0)
            angles[axis] = math::PingPong(swing, rotationAmount[axis]) + startRotation[axis];
    transform().SetLocalEulerAngles(angles);
}

} // namespace mb
