/*
 * Keeps its object under a followed node, at that node's x and z and at the height of the node's
 * parent, capped at zero.
 */
#include "cats/Shadow.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<Shadow> registration("Shadow");
} // namespace

void Shadow::Awake() {
    myTransform = Ref<GameObject>(&gameObject());
}

void Shadow::SetTarget(GameObject& node) {
    target = Ref<GameObject>(&node);
    body = Ref<GameObject>(node.parent());
}

void Shadow::LateUpdate() {
    GameObject* followed = target.TryGet();
    GameObject* root = body.TryGet();
    if (!followed || !root) return;
    Vec3 at = followed->position();
    // A root at y 2 gives 0; one at -3 gives -3.
    gameObject().SetPosition(Vec3(at.x, std::min(root->position().y, 0.0f), at.z));
}

} // namespace mb
