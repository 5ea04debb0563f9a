#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace mb {

// Slides its object toward a target in its parent's space at a steady speed, for an owner that
// keeps moving the target: the HUD's dishes closing up the row after a sale.
class MoveTargetPos_Update : public Component {
public:
    Vec3 targetPos{0};
    // Units per second.
    int speed = 20;
    MB_FIELDS(MoveTargetPos_Update, MB_FIELD(speed))

    void SetTargetPos(Vec3 _pos) { targetPos = _pos; }
    Vec3 GetTargetPos() const { return targetPos; }

protected:
    void Update() override;
};

} // namespace mb
