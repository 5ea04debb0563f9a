#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace mb {

// Pops its object in each time it is shown: from startScale straight to full size at speed
// units a second, after an optional delay.
class ScaleTween_UI : public Component {
public:
    float speed = 20;
    Vec3 startScale{0};
    bool realTime = false;
    float delay = 0;
    MB_FIELDS(ScaleTween_UI, MB_FIELD(speed), MB_FIELD(startScale), MB_FIELD(realTime), MB_FIELD(delay))

    // Pops in again from the start.
    void StartShow();

    static constexpr float Arrived = 0.00001f;

protected:
    void OnEnable() override { StartShow(); }

private:
    static Routine Grow(Ref<ScaleTween_UI> self);

    RoutineHandle growing_;
};

} // namespace mb
