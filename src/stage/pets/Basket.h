#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

// The picnic place's hamper: while the picnic motion runs, its lid bone tilts with the height of
// another bone, so the lid opens as the picnic's hands come up out of it.
class Basket : public Component {
public:
    float curDeg = 0, targetDeg = 0;
    Ref<GameObject> myBone;
    Ref<GameObject> targetBone;
    MB_FIELDS(Basket, MB_FIELD(curDeg), MB_FIELD(targetDeg), MB_FIELD(myBone), MB_FIELD(targetBone))

    bool motionStart = false;

    void MotionStart() { motionStart = true; }
    void MotionFinish() { motionStart = false; }
    // The lid's tilt about z for the driving bone's world height.
    static float TiltFor(float height);

protected:
    void Update() override;
};

} // namespace mb
