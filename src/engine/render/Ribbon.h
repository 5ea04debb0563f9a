#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <vector>

namespace mb {

class Mesh;

// A flat band through points, turned to face the camera along its length: the body of lines and
// trails. Its colour and width run from the first point to the last.
struct Ribbon {
    std::vector<Vec3> points;
    float startWidth = 0.05f, endWidth = 0.05f;
    Color startColor = Color::White(), endColor = Color::White();

    // Fills the mesh (in world space) as seen along the camera's forward.
    void Build(Mesh& mesh, Vec3 cameraForward) const;
};

} // namespace mb
