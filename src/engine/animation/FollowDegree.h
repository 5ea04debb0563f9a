#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;

// Copies one angle of another object's rotation onto chosen axes of its own, on top of the
// rotation it had when the copying was switched on: a wheel that turns with its axle, a head that
// follows a body's turn. An axis selector picks each axis whose component is above 0.01; the
// target's first picked axis (x, then y, then z) is the angle copied.
class FollowDegree : public Component {
public:
    // World (true) or local rotations, of this object and of the target.
    bool currentObject_GlobalRotate = false;
    bool targetObject_GlobalRotate = false;
    Ref<GameObject> target;
    Vec3 currentObjectDir{0};
    Vec3 targetObjectDir{0};
    // Euler angles the copied angle is added to.
    Vec3 offset{0};
    MB_FIELDS(FollowDegree, MB_FIELD(currentObject_GlobalRotate), MB_FIELD(targetObject_GlobalRotate),
              MB_FIELD(target), MB_FIELD(currentObjectDir), MB_FIELD(targetObjectDir), MB_FIELD(offset))

    void SetTarget(Ref<GameObject> _target) { target = _target; }
    // Switching on takes this object's rotation now as the offset.
    void SetSync(bool _sync);
    bool IsSync() const { return sync; }
    // The angle copied last, and the rotation that made.
    float ChangeValue() const { return changeValue; }
    Quat ChangeQuaternion() const { return changeQuaternion; }

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float Picked = 0.01f;
    Ref<GameObject> myTransform;
    bool sync = false;
    Vec3 targetRotate{0};
    float changeValue = 0;
    Quat changeQuaternion{1, 0, 0, 0};
};

} // namespace mb
