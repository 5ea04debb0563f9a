#include "engine/render/Lighting.h"

#include "engine/core/Engine.h"

namespace mb {
namespace {

Color ambientColor = Color::White();
float nightAmount = 0;

struct ResetHook {
    ResetHook() { Engine::OnReset(Lighting::Reset); }
} resetHook;

} // namespace

Vec3 Lighting::sunDirection() {
    return math::Normalized(Vec3(-0.01f, 0.72f, 0.69f));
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
}

} // namespace mb
