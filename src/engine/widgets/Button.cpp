/*
 * Turns touches into calls on two callback lists. A press goes through OnPress, which also scales
 * the object, and a click goes through OnClick to Click; both make the button current before
 * running their list, so handlers can ask which button called them.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<Button, Touchable> registration("Button", {{"Click", &Button::Click}});

Ref<Button> currentButton;

const bool resetHook = [] {
    Engine::OnReset([] { currentButton = nullptr; });
    return true;
}();

} // namespace

Button* Button::current() {
    return currentButton.TryGet();
}

void Button::SetCurrent(Button* button) {
    currentButton = button;
}

void Button::Awake() {
    restScale_ = transform().localScale();
    for (const Handler& handler : onClickHandlers)
        onClick.Add([handler] { handler.Invoke(); });
}

void Button::OnDisable() {
    ShowPressed(false);
}

void Button::ShowPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    transform().SetLocalScale(pressed ? restScale_ * pressedScale : restScale_);
}

void Button::OnPress(bool pressed, Vec2) {
    if (!isEnabled) return;
    // Read before ShowPressed shrinks the object, so that the release returns to the scale it had
    // at the press: 1 goes to 0.94 and back to 1.
    if (pressed) restScale_ = transform().localScale();
    ShowPressed(pressed);
    SetCurrent(this);
    onPress.Invoke(pressed);
}

void Button::OnClick(Vec2) {
    if (isEnabled) Click();
}

void Button::Click() {
    SetCurrent(this);
    onClick.Invoke();
}

} // namespace mb
