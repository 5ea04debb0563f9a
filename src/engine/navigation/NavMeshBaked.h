#pragma once
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/physics/Bounds.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace mb {

class NavMeshPath;

// The result of one bake: a tiled mesh and its query object. Never changed once made, so a bake on
// another thread can hand it over whole.
class NavMeshBaked {
public:
    using AreaCosts = std::array<float, NavMeshAreas::Count>;
    ~NavMeshBaked();

    // Bakes from sources inside bounds; stops early, returning null, once cancelled turns true.
    static std::shared_ptr<NavMeshBaked> Bake(const NavMeshBuildSettings& settings,
                                              const std::vector<NavMeshBuildSource>& sources, Bounds bounds,
                                              const std::atomic<bool>& cancelled);

    // The nearest point on the mesh within a box of half size extents around point.
    bool Nearest(Vec3 point, Vec3 extents, Vec3& nearest) const;
    // Corners from start to end (both snapped within extents), the cheapest route by the areas' costs;
    // false when either is off the mesh.
    bool FindPath(Vec3 start, Vec3 end, Vec3 extents, const AreaCosts& costs, std::vector<Vec3>& corners,
                  bool& partial) const;
    // Every walkable triangle, three corners each.
    std::vector<Vec3> Triangles() const;
    int PolygonCount() const;

    // The id the mesh gives an area of ours.
    static unsigned char MeshArea(int area);

private:
    NavMeshBaked() = default;
    // The polygon nearest a point within extents (0 when none) and the point on it, kept for points
    // asked about before: a cat that stands still plans from the same spot again and again.
    uint64_t NearestPoly(Vec3 point, Vec3 extents, Vec3& nearest) const;

    struct NearestAnswer {
        Vec3 point{0}, extents{-1}, nearest{0};
        uint64_t poly = 0;
    };
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    // One slot per hash of the question; a new question takes the slot over.
    mutable std::vector<NearestAnswer> answers_;
};

} // namespace mb
