#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace mb {

// A shape's surface in its own space, before colour and placement: corners with normals and the
// triangles between them (any winding; the model turns them outward).
struct ShapeSurface {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<uint32_t> indices;
};

// The scallop of lathes and balls: with w = |sin(angle * lobes / 2)| - 0.6 the radius grows by the
// share amp * w and the rim sinks by droop * w * (radius / largest radius)^3.
struct Scallop {
    float lobes = 0, amp = 0, droop = 0;
};

// The look's shapes. quality scales the segments around: 34 * quality * sqrt(radius).
namespace shapes {

int SegmentsAround(float radius, float quality);
// Corners of a polyline rounded off by radius; the ends stay where they are.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& points, float radius, bool closed);

// Radii x, y, z; sq is the superellipse exponent, pear widens the lower half by that share.
ShapeSurface Ball(Vec3 radii, float sq, float pear, Scallop scallop, float quality);
// Full sizes; every edge rounded by round.
ShapeSurface Box(Vec3 size, float round, float quality);
// A profile of (radius, height) points turned round y.
ShapeSurface Lathe(std::vector<Vec2> profile, float round, Scallop scallop, float quality);
ShapeSurface Torus(float radius, float thickness, float quality);
// A splined tube through points, its radius tapering along the given list, with round caps.
ShapeSurface Tube(const std::vector<Vec3>& points, const std::vector<float>& radii, float quality);
// An outline in x, y extruded depth along z, rounded at every edge.
ShapeSurface Slab(std::vector<Vec2> outline, float depth, float round, float quality);

} // namespace shapes
} // namespace mb
