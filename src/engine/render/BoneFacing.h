#pragma once
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace mb {

class Mesh;

// The triangles of a body on bones that a camera can show in its pose now. Each corner is carried
// by one bone, so a triangle whose corners share a bone turns with it as one piece: the surface
// turned away from the camera and the hull turned towards it are left out, bone by bone, as the
// facing list leaves them out of a still mesh, with the same margin near the edge of turning away.
// Triangles across two bones, and hull triangles that may reach the ground, are always sent. The
// list follows the pose, so it is made again whenever a bone has turned or moved up or down.
namespace BoneFacing {

// Draws the mesh as `place` and `bones` (the look's program's bone matrices, the first for corners
// on no bone) put it, its surface swollen by `swell` along its corners' normals, under a camera
// looking along `forward`. `owner` keeps its list between draws.
void Draw(const void* owner, const std::shared_ptr<Mesh>& mesh, const Mat4& place,
          const std::vector<Mat4>& bones, Vec3 forward, float swell);
// Lets go of the owner's list.
void Forget(const void* owner);
// Sends every triangle, for the card alone to leave out what is turned away: to compare pictures.
void SendWhole(bool whole);

} // namespace BoneFacing
} // namespace mb
