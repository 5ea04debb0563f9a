#pragma once
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <vector>

namespace mb {

// Rocks its object to and fro about each axis with an amount: from startRotation out by
// rotationAmount degrees and back, at speed times the curve's value at the time.
class Sprite_Rotation : public Component {
public:
    float speed = 1;
    Vec3 rotationAmount{0};
    Vec3 startRotation{0};
    // Keys of the speed curve as (time, value) pairs; none is a steady 1.
    std::vector<Vec2> speedCurve;
    MB_FIELDS(Sprite_Rotation, MB_FIELD(speed), MB_FIELD(rotationAmount), MB_FIELD(startRotation),
              MB_FIELD(speedCurve))

protected:
    void Start() override;
    void Update() override;

private:
    Curve curve_;
};

} // namespace mb
