#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;

// The blob shadow under a cat: after every frame's updates it stands under the skeleton on the
// ground, never rising above it when the body is lifted (a jump, a ride).
class Shadow : public Component {
public:
    Ref<GameObject> target;
    Ref<GameObject> body;
    Ref<GameObject> myTransform;

    // Follows this node; the body is its parent.
    void SetTarget(GameObject& node);

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace mb
