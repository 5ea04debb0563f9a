#include "stage/pets/Basket.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<Basket> registration("Basket", {{"MotionStart", &Basket::MotionStart},
                                                        {"MotionFinish", &Basket::MotionFinish}});
// Closed at this tilt with the driving bone on the ground; shut flat when it is 0.31 up.
constexpr float ClosedTilt = 310, TiltPerUnit = 1000;
} // namespace

float Basket::TiltFor(float height) {
    return ClosedTilt - TiltPerUnit * height;
}

void Basket::Update() {
    if (!motionStart) return;
    GameObject* bone = myBone.TryGet();
    GameObject* driver = targetBone.TryGet();
    if (!bone || !driver) return;
    bone->SetLocalRotation(math::Euler(0, 0, TiltFor(driver->position().y)));
}

} // namespace mb
