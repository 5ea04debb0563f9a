#pragma once
#include "engine/core/Math.h"

#include <vector>

namespace mb {

// How a navigation mesh is baked. Lengths are world units; the minimum region area is in voxels.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float voxelSize = 0.1667f;
    int tileSize = 256;
    float minRegionArea = 2.0f;
};

// The areas a walkable surface may be given. Walkable ground is area 0; an area's cost
// (NavMesh::SetAreaCost) multiplies the length of a route across it.
struct NavMeshAreas {
    static constexpr int Walkable = 0;
    static constexpr int Count = 32;
};

// One piece of walkable (or blocking) geometry handed to a bake, or a volume that gives the walkable
// ground inside it its area.
struct NavMeshBuildSource {
    enum class Shape { Box, Mesh, Volume };
    Shape shape = Shape::Box;
    // Places the shape in the world.
    Mat4 transform{1};
    // Box and volume: its size, centred on the transform's origin.
    Vec3 size{1};
    // Mesh: triangles in the shape's own frame.
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    int area = 0;
};

} // namespace mb
