/*
 * Finds the flat rectangles under a world point. Enabling appends a collider to a shared list,
 * disabling erases it and an engine reset clears the list; both queries walk it in order, checking
 * the layer bit before the costlier test in the object's own frame.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<BoxCollider2D> registration("BoxCollider2D");

std::vector<BoxCollider2D*>& List() {
    static std::vector<BoxCollider2D*> list;
    return list;
}

const bool resetHook = (Engine::OnReset([] { List().clear(); }), true);

} // namespace

const std::vector<BoxCollider2D*>& BoxCollider2D::Active() {
    return List();
}

void BoxCollider2D::OnEnable() {
    (void)resetHook;
    List().push_back(this);
}

void BoxCollider2D::OnDisable() {
    std::erase(List(), this);
}

bool BoxCollider2D::OverlapPoint(Vec2 point) const {
    // Into the object's frame at the point's depth on the collider's plane.
    Vec3 local = transform().InverseTransformPoint(Vec3(point, transform().position().z));
    // The absolute size makes a negative one cover the same rectangle, and edges count as inside:
    // size 2 with offset 1 takes local x from 0 to 2.
    Vec2 half = glm::abs(size) * 0.5f, from = Vec2(local) - offset;
    return std::abs(from.x) <= half.x && std::abs(from.y) <= half.y;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    for (BoxCollider2D* box : BoxCollider2D::Active())
        if ((layerMask >> box->gameObject().layer()) & 1 && box->OverlapPoint(point)) return box;
    return nullptr;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<BoxCollider2D*> found;
    for (BoxCollider2D* box : BoxCollider2D::Active())
        if ((layerMask >> box->gameObject().layer()) & 1 && box->OverlapPoint(point)) found.push_back(box);
    return found;
}

} // namespace mb
