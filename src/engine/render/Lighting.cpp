#include "engine/render/Lighting.h"

#include "engine/core/Engine.h"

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
    const Quat stage = math::Euler(StageCameraAngles);
    return math::Normalized(cameraRotation * (math::Inverse(stage) * StageSun));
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
