/*
 * Keeps one shared list of the enabled box colliders and works out the world-aligned box round a
 * turned one. Enabling appends to the list, disabling erases from it and an engine reset empties
 * it, so its order is that of enabling.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<BoxCollider> registration("BoxCollider");

std::vector<BoxCollider*>& List() {
    static std::vector<BoxCollider*> list;
    return list;
}

const bool resetHook = (Engine::OnReset([] { List().clear(); }), true);

} // namespace

const std::vector<BoxCollider*>& BoxCollider::Active() {
    return List();
}

void BoxCollider::OnEnable() {
    (void)resetHook;
    List().push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(List(), this);
}

Bounds BoxCollider::bounds() const {
    const Mat4& world = transform().localToWorld();
    Vec3 half = size * 0.5f, low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the index choose the x, y and z signs: corner 5 (binary 101) gives
        // (1, -1, 1).
        Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        Vec3 point = Vec3(world * Vec4(center + sign * half, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Bounds::FromMinMax(low, high);
}

} // namespace mb
