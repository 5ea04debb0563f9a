#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Handler.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Touchable.h"

#include <vector>

namespace mb {

// A pressable widget. Its press list hears every press and release, its click list every click
// (a release over the button of a press that did not become a drag), in the order they were added;
// handlers may edit either list while it runs. A button that is not enabled takes presses (it
// still covers what is under it) but does nothing with them. While its handlers run it is the
// current button.
class Button : public Touchable {
public:
    // Handlers named in the template, added to the click list when the button wakes.
    std::vector<Handler> onClickHandlers;
    bool isEnabled = true;
    // Shrinks a little while pressed, as the kit's buttons do.
    float pressedScale = 0.94f;
    MB_FIELDS_OF(Button, Touchable, ::mb::MakeField("onClick", &Self::onClickHandlers), MB_FIELD(isEnabled),
                 MB_FIELD(pressedScale))

    Callbacks<> onClick;
    Callbacks<bool> onPress;

    bool IsPressed() const { return pressed_; }
    // Runs the click list as a click would.
    void Click();

    // The button whose handlers are running, or the one a screen set; null when none.
    static Button* current();
    static void SetCurrent(Button* button);
    static void ClearCurrent() { SetCurrent(nullptr); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnPress(bool pressed, Vec2 point) override;
    void OnClick(Vec2 point) override;

private:
    void ShowPressed(bool pressed);

    bool pressed_ = false;
    Vec3 restScale_{1};
};

} // namespace mb
