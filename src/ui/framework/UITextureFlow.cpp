#include "ui/framework/UITextureFlow.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/TextureWidget.h"

#include <cmath>

namespace mb {
namespace {

const RegisterComponent<UITextureFlow> registration("UITextureFlow");

// Only the fraction of an offset matters to a repeating picture; keeping it small keeps it exact.
float Fraction(float value) {
    return value - std::trunc(value);
}

} // namespace

void UITextureFlow::Update() {
    Advance(Time::deltaTime());
}

void UITextureFlow::Advance(float seconds) {
    TextureWidget* widget = GetComponent<TextureWidget>();
    if (!widget) return;
    widget->uvRect.x = Fraction(widget->uvRect.x + animRate.x * seconds);
    widget->uvRect.y = Fraction(widget->uvRect.y + animRate.y * seconds);
}

} // namespace mb
