#include "engine/render/Ribbon.h"

#include "engine/render/Mesh.h"

namespace mb {

void Ribbon::Build(Mesh& mesh, Vec3 cameraForward) const {
    mesh.Vertices().clear();
    mesh.Indices().clear();
    size_t n = points.size();
    if (n < 2) {
        mesh.Changed();
        return;
    }
    for (size_t k = 0; k < n; ++k) {
        float share = float(k) / float(n - 1);
        Vec3 along = points[std::min(k + 1, n - 1)] - points[k == 0 ? 0 : k - 1];
        Vec3 side = glm::cross(along, cameraForward);
        side = glm::dot(side, side) > 1e-12f ? glm::normalize(side) : Vec3(1, 0, 0);
        float half = math::Lerp(startWidth, endWidth, share) * 0.5f;
        Color c = Color::Lerp(startColor, endColor, share);
        // Flat: unlit, yet taking the night and shadows like the ground it crosses.
        Vertex v{.normal = -cameraForward, .color = Vec4(c.r, c.g, c.b, c.a), .params = Vec4(1, 0, 0, 0)};
        v.position = points[k] + side * half;
        mesh.Vertices().push_back(v);
        v.position = points[k] - side * half;
        mesh.Vertices().push_back(v);
    }
    for (uint32_t k = 0; k + 1 < n; ++k) {
        uint32_t a = 2 * k, b = a + 1, c = a + 2, d = a + 3;
        // Both windings, so that the band shows from either side.
        mesh.Indices().insert(mesh.Indices().end(), {a, b, c, b, d, c, a, c, b, b, c, d});
    }
    mesh.Changed();
}

} // namespace mb
