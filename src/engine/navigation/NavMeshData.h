#pragma once
#include "engine/physics/Bounds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mb {

class NavMeshBaked;

// Navigation-mesh data: a shared handle whose contents each bake replaces in place, so whoever holds
// it, and every agent walking on it, keeps it across rebakes.
class NavMeshData {
public:
    NavMeshData();

    // The walkable triangles as they stand, three corners each.
    std::vector<Vec3> Triangles() const;
    bool IsEmpty() const;
    Bounds bounds() const;
    // Grows with each bake that lands.
    uint64_t version() const;

    bool operator==(const NavMeshData& other) const { return state_ == other.state_; }

private:
    friend class NavMesh;
    friend class NavMeshBuilder;
    struct State {
        std::shared_ptr<const NavMeshBaked> baked;
        Bounds bounds;
        uint64_t version = 0;
        // The latest bake that landed, by start order: an older one finishing later is dropped.
        uint64_t landedBake = 0;
    };
    std::shared_ptr<State> state_;
};

} // namespace mb
