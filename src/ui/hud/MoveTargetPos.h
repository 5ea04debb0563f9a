#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace mb {

// Slides a HUD object toward a target in its parent's space at a steady speed: the dishes of the
// row closing up after a sale, the double-speed offer coming in from the edge.
class MoveTargetPos : public Component {
public:
    // Canvas units per second.
    float speed = 1200;
    Vec3 targetPos{0};
    // The two places of an offer that slides in and out; MoveOn picks one.
    Vec3 shownPos{0};
    Vec3 hiddenPos{0};
    MB_FIELDS(MoveTargetPos, MB_FIELD(speed), MB_FIELD(shownPos), MB_FIELD(hiddenPos))

    void SetTarget(Vec3 target) { targetPos = target; }
    // Slides in (shown) or out; ignored while the object is switched off, as it cannot be seen.
    void MoveOn(bool shown);
    bool IsShown() const { return shown_; }
    // Jumps to the target.
    void Snap();
    bool Arrived() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool shown_ = false;
};

} // namespace mb
