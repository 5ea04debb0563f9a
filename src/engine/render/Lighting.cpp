#include "engine/render/Lighting.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace mb {
namespace {

Color ambientColor = Color::White();
float nightAmount = 0;
Vec3 sun = math::Normalized(Lighting::StageSun);

struct ResetHook {
    ResetHook() { Engine::OnReset(Lighting::Reset); }
} resetHook;

} // namespace

Vec3 Lighting::sunDirection() {
    return sun;
}

void Lighting::SetSunDirection(Vec3 direction) {
    sun = math::Normalized(direction);
}

Vec3 Lighting::SunSeenFrom(Quat cameraRotation) {
    // Only the cameras' turns about the vertical count: the models before them stand upright, as
    // the stage's stand on the ground, and taking the stage camera's look down along would tip the
    // sun behind a camera that looks straight ahead, flattening every face.
    const Vec3 ahead = cameraRotation * Vec3(0, 0, 1);
    const float turn = glm::degrees(std::atan2(ahead.x, ahead.z));
    const Quat stage = math::Euler(Vec3(0, StageCameraAngles.y, 0));
    return math::Normalized(math::Euler(Vec3(0, turn, 0)) * (math::Inverse(stage) * StageSun));
}

Color Lighting::ambient() {
    return ambientColor;
}

void Lighting::SetAmbient(Color color) {
    ambientColor = color;
}

float Lighting::night() {
    return nightAmount;
}

void Lighting::SetNight(float amount) {
    nightAmount = math::Clamp01(amount);
}

void Lighting::Reset() {
    ambientColor = Color::White();
    nightAmount = 0;
    sun = math::Normalized(StageSun);
}

} // namespace mb
