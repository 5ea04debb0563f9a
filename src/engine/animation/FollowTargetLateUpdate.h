#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;

// Eases its object toward a world offset from another object after every frame's updates, so
// that it trails what it follows; without a target it stays.
class FollowTargetLateUpdate : public Component {
public:
    Ref<GameObject> target;
    Vec3 offset{0};
    // The share of the gap closed per second; a frame never closes more than the whole gap.
    int speed = 3;
    MB_FIELDS(FollowTargetLateUpdate, MB_FIELD(target), MB_FIELD(offset), MB_FIELD(speed))

    void SetTarget(Ref<GameObject> _target) { target = _target; }
    void SetOffset(Vec3 _offset) { offset = _offset; }
    void SetSpeed(int _speed) { speed = _speed; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<GameObject> myTransform;
};

} // namespace mb
