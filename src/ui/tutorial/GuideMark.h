#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace mb {

// The pulsing paw that points at what to press next. Its icon (child 0) stays hidden for the delay
// (a frame when there is none), then breathes: taller over 0.4 s, a sparkle (child 1), shorter over
// 0.2 s, again and again while it is shown. While a popup lies over what it points at, which the
// player cannot press then, the paw waits hidden and starts again once the popup has gone.
class GuideMark : public Component {
public:
    static constexpr float GrowSeconds = 0.4f, ShrinkSeconds = 0.2f;
    static constexpr float TallScale = 1.1f, ShortScale = 0.9f;

    float delay = 0;
    MB_FIELDS(GuideMark, MB_FIELD(delay))

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowSparkle(bool on);
    void Wait();
    // Whether a common popup catches presses over what the mark points at.
    bool UnderPopup() const;
    float waited = 0;
    float phase = 0;
    bool waiting = true;
};

} // namespace mb
