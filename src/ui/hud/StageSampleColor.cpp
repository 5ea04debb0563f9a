/*
 * Plays a timed change of look on the material of the sample cat's body: a coroutine swaps in the
 * rainbow shader, puts the old shader back, then sets the unit's texture under a fading flash.
 * ChangeSampleBodyColor does nothing without a sample body and its material; ColorChange shares
 * ownership of that material across its waits.
 */
#include "ui/hud/StageSampleColor.h"

#include "cats/SampleBodies.h"
#include "economy/Unit.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/OrvetCoroutine.h"
#include "ui/framework/ViewColors.h"

#include <string>

namespace mb {
namespace {

constexpr float LuminosityByTime = 0.5f;
// The flash starts at twice the coat's brightness; the outline moves this share of the way a second.
constexpr float FlashBrightness = 2, OutlineRate = 2;

Color Brightness(float times) {
    return {times, times, times, 1};
}

} // namespace

void StageSampleColor::ChangeSampleBodyColor(const Unit& unit) {
    if (!SampleBodies::Exists()) return;
    std::shared_ptr<Material> material = SampleBodies::Instance().sampleBody_Cat._bodyMat;
    if (!material) return;
    OrvetCoroutine::Start(ColorChange(material, unit._renderer), "ChangeSampleBodyColor");
}

Routine StageSampleColor::ColorChange(std::shared_ptr<Material> material, Ref<MeshRenderer> coat) {
    const std::string shader = material->shader();
    material->SetShader(shader_rainbow);
    // _Luminosity climbs from about 0.5 to 1.25 as t goes from 1 to 2.5.
    for (float t = RainbowFrom; t < RainbowUntil;) {
        t += Time::deltaTime();
        material->SetFloat("_Luminosity", t * LuminosityByTime);
        co_await WaitFrame{};
    }
    material->SetShader(shader);
    const Material* own = coat ? coat->sharedMaterial().get() : nullptr;
    material->SetTexture("_MainTex", own ? own->GetTexture("_MainTex") : nullptr);
    Color outline = Color::White();
    const Color target = ViewColors::ActiveFont;
    for (float t = 0; t < FlashLength;) {
        t += Time::deltaTime();
        // Twice as bright at t = 0, down to plain 1 at t = 0.5.
        material->SetColor("_Color", Brightness(FlashBrightness - FlashBrightness * t));
        outline = Color::Lerp(outline, target, OutlineRate * Time::deltaTime());
        material->SetColor("_OutlineColor", outline);
        co_await WaitFrame{};
    }
    // The last frame can overshoot and the Lerp only nears its target, so the end values are set
    // outright.
    material->SetColor("_Color", Color::White());
    material->SetColor("_OutlineColor", target);
}

} // namespace mb
