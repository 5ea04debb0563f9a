#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"

namespace mb {

class BoxCollider;
class GameObject;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Ref<BoxCollider> collider;
    Ref<GameObject> gameObject;
};

// Queries against the box colliders of the scene. Layer masks hold one bit per object layer.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray within maxDistance, on colliders whose layer is in the mask.
    // Triggers are hit too: touch planes are triggers.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers);
    static int LayerBit(int layer) { return 1 << layer; }
};

} // namespace mb
