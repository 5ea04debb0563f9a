#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Touchable.h"

namespace mb {

class ProgressBar;
class Widget;

// A gauge the player sets by pressing or dragging along it (volume, amounts). It moves the
// progress bar on its object and tells onChange; steps above 1 snap the value to that many
// stops. While pressed it is the current slider.
class Slider : public Touchable {
public:
    int steps = 0;
    bool vertical = false;
    MB_FIELDS_OF(Slider, Touchable, MB_FIELD(steps), MB_FIELD(vertical))

    Callbacks<float> onChange;

    float Value() const;
    void SetValue(float value);

    static Slider* current();
    static void SetCurrent(Slider* slider);

    bool TakesDrag(Vec2) const override { return isActiveAndEnabled(); }

protected:
    void OnPress(bool pressed, Vec2 point) override;
    void OnDragStart(Vec2 point) override;
    void OnDrag(Vec2 delta) override;

private:
    void SetFromPoint(Vec2 point);
    Vec2 last_{0};
};

} // namespace mb
