#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

class Sprite;

// A gauge: its foreground shows value (0 to 1). A sliced foreground is cut to the filled width,
// so its round end stays round (give it its pivot at the left end); any other is drawn as a fill
// of that amount.
class ProgressBar : public Component {
public:
    Ref<Sprite> foreground;
    // A slider's knob, when it has one: it rides the end of the fill, kept inside the gauge.
    Ref<Sprite> knob;
    float value = 1;
    MB_FIELDS(ProgressBar, MB_FIELD(foreground), MB_FIELD(knob), MB_FIELD(value))

    Callbacks<float> onChange;

    float Value() const { return value; }
    void SetValue(float v);

protected:
    void Awake() override;
    void Show();
    void PlaceKnob(const Sprite& fg);

private:
    float fullWidth_ = -1;
};

} // namespace mb
