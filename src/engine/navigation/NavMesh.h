#pragma once
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPath.h"

#include <cstdint>

namespace mb {

struct NavMeshHit {
    Vec3 position{0};
    float distance = 0;
    bool hit = false;
};

// The navigation system: the data instances the scene has registered and the queries over them.
class NavMesh {
public:
    // An id for a registration; 0 is none.
    using Instance = int;

    static Instance AddNavMeshData(const NavMeshData& data);
    static void RemoveNavMeshData(Instance instance);

    // The nearest point on any mesh within maxDistance of point.
    static bool SamplePosition(Vec3 point, NavMeshHit& hit, float maxDistance);
    // A route between two points, each snapped to the mesh within snapDistance. Found or not; a route
    // that cannot reach the end ends where it gets nearest, as a partial path.
    static bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path,
                              float snapDistance = DefaultSnapDistance);
    // A route weighs the length it runs over an area by the area's cost (1 until set).
    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);
    // Grows whenever any registered mesh changes or an instance comes or goes.
    static uint64_t Version();
    // Called by the builder when data changed in place.
    static void Touch();

    static constexpr float DefaultSnapDistance = 20.0f;
    // How far above and below a point the mesh is looked for.
    static constexpr float SnapHeight = 4.0f;
};

} // namespace mb
