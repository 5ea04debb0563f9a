/*
 * Maps presses and drags to a value from 0 to 1, which is kept in the ProgressBar on the same
 * object, not here. A press sets it from its point; a drag adds each delta to the last point and
 * maps the sum the same way. One static reference holds the current slider for the whole type.
 */
#include "engine/widgets/Slider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

const RegisterComponent<Slider, Touchable> registration("Slider");

Ref<Slider> currentSlider;

const bool resetHook = [] {
    Engine::OnReset([] { currentSlider = nullptr; });
    return true;
}();

} // namespace

Slider* Slider::current() {
    return currentSlider.TryGet();
}

void Slider::SetCurrent(Slider* slider) {
    currentSlider = slider;
}

float Slider::Value() const {
    auto* bar = GetComponent<ProgressBar>();
    return bar ? bar->Value() : 0;
}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (steps > 1) value = std::round(value * float(steps - 1)) / float(steps - 1);
    auto* bar = GetComponent<ProgressBar>();
    // Without a bar nothing is kept; an unchanged value does not reach onChange.
    if (!bar || bar->Value() == value) return;
    bar->SetValue(value);
    onChange.Invoke(value);
}

void Slider::SetFromPoint(Vec2 point) {
    // Kept unclamped, so a pointer dragged past an end must come back to it before the value moves
    // again.
    last_ = point;
    Vec2 corners[4];
    if (!HitCorners(corners)) return;
    // The share of the way from the start edge to the end edge.
    Vec2 start = vertical ? (corners[0] + corners[3]) * 0.5f : (corners[0] + corners[1]) * 0.5f;
    Vec2 end = vertical ? (corners[1] + corners[2]) * 0.5f : (corners[2] + corners[3]) * 0.5f;
    Vec2 axis = end - start;
    float length = axis.x * axis.x + axis.y * axis.y;
    if (length <= 0) return;
    SetValue(((point.x - start.x) * axis.x + (point.y - start.y) * axis.y) / length);
}

void Slider::OnPress(bool pressed, Vec2 point) {
    SetCurrent(pressed ? this : nullptr);
    if (pressed) SetFromPoint(point);
}

void Slider::OnDragStart(Vec2 point) {
    SetCurrent(this);
    last_ = point;
}

void Slider::OnDrag(Vec2 delta) {
    SetFromPoint(last_ + delta);
}

} // namespace mb
