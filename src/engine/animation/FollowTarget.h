#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;

// Keeps its object at a world offset from another object, every frame; without a target it stays.
class FollowTarget : public Component {
public:
    Ref<GameObject> target;
    Vec3 offset{0};
    MB_FIELDS(FollowTarget, MB_FIELD(target), MB_FIELD(offset))

    void SetTarget(Ref<GameObject> _target) { target = _target; }
    void SetOffset(Vec3 _offset) { offset = _offset; }

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<GameObject> myTransform;
};

} // namespace mb
