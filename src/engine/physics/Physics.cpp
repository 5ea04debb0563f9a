#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace mb {
namespace {

struct LocalHit {
    float t = 0; // along the local ray, in multiples of its direction
    Vec3 normal{0};
};

// The slab test in the box's own frame. A flat box (size 0 on an axis) is hit where the ray crosses
// its plane; a ray lying in that plane never hits it.
bool HitBox(Vec3 origin, Vec3 direction, Vec3 low, Vec3 high, LocalHit& hit) {
    float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
    Vec3 enterNormal{0};
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            bool flat = low[axis] == high[axis];
            if (flat || origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        float side = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            side = 1;
        }
        if (t0 > enter) {
            enter = t0;
            enterNormal = Vec3(0);
            enterNormal[axis] = side;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    if (exit < 0) return false;
    // A ray starting inside the box hits it where it starts.
    hit = {std::max(enter, 0.0f), enterNormal};
    return true;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    Vec3 direction = math::Normalized(ray.direction);
    if (direction == Vec3(0)) return false;
    bool found = false;
    float nearest = maxDistance;
    for (BoxCollider* box : BoxCollider::Active()) {
        GameObject& object = box->gameObject();
        if (!(layerMask & LayerBit(object.layer()))) continue;
        Mat4 toLocal = object.worldToLocal();
        Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1));
        Vec3 localDirection = Vec3(toLocal * Vec4(direction, 0));
        Vec3 half = glm::abs(box->size) * 0.5f;
        LocalHit local;
        if (!HitBox(origin, localDirection, box->center - half, box->center + half, local)) continue;
        Vec3 point = Vec3(object.localToWorld() * Vec4(origin + localDirection * local.t, 1));
        float distance = math::Distance(point, ray.origin);
        if (distance > nearest || (found && distance == nearest)) continue;
        found = true;
        nearest = distance;
        // Normals turn with the inverse transpose, so they stay true on scaled and mirrored boxes.
        Vec3 normal = math::Normalized(Vec3(glm::transpose(toLocal) * Vec4(local.normal, 0)));
        hit = {point, normal, distance, Ref<BoxCollider>(box), Ref<GameObject>(&object)};
    }
    return found;
}

} // namespace mb
