/*
 * Builds the mesh of one grid cell from its size, border and corner radius. Awake makes sure a
 * renderer exists and builds once; after that SetLook rebuilds only when fill or colour changes,
 * so a later change to size, border or round doesn't show by itself. Each vertex carries the
 * colour, which lets cells of different colours share one material.
 */
#include "tower/Tower_GridRect.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace mb {
namespace {

const RegisterComponent<Tower_GridRect> registration("Tower_GridRect");
constexpr int CornerSteps = 4;
// flat 1, glow 1: the cell's colour as it is, day and night.
const Vec4 Unlit{1, 1, 0, 0};

// The weak pointer lets the material die with its last user and be made anew on the next call.
std::shared_ptr<Material> GridMaterial() {
    static std::weak_ptr<Material> shared;
    std::shared_ptr<Material> material = shared.lock();
    if (material) return material;
    material = Material::Create("TowerGrid", "Look/Toon");
    material->SetRenderQueue(Material::TransparentQueue);
    shared = material;
    return material;
}

// The outline of a rounded square of half-size h and corner radius r, counter-clockwise.
std::vector<Vec2> Outline(float h, float r) {
    std::vector<Vec2> points;
    const Vec2 centres[] = {{h - r, h - r}, {-(h - r), h - r}, {-(h - r), -(h - r)}, {h - r, -(h - r)}};
    for (int corner = 0; corner < 4; ++corner)
        for (int s = 0; s <= CornerSteps; ++s) {
            // Each corner sweeps a quarter turn in four steps, so it gives five points and the
            // outline 20.
            const float angle = (float(corner) + float(s) / CornerSteps) * math::Pi / 2;
            points.push_back(centres[corner] + r * Vec2(std::cos(angle), std::sin(angle)));
        }
    return points;
}

Vertex Corner(Vec2 p, Color c) {
    Vertex v;
    v.position = Vec3(p.x, p.y, 0);
    v.normal = Vec3(0, 0, -1);
    v.color = Vec4(c.r, c.g, c.b, c.a);
    v.ink = Vec4(0);
    v.params = Unlit;
    return v;
}

} // namespace

void Tower_GridRect::Awake() {
    if (!gameObject().GetComponent<MeshRenderer>()) gameObject().AddComponent<MeshRenderer>();
    Rebuild();
}

void Tower_GridRect::SetLook(bool filled, Color color) {
    // built_ stays false until a mesh is set, so an unchanged look still builds if no renderer was
    // there before.
    if (built_ && filled == filled_ && color == color_) return;
    filled_ = filled;
    color_ = color;
    Rebuild();
}

void Tower_GridRect::Rebuild() {
    MeshRenderer* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) return;
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vertex>& vertices = mesh->Vertices();
    std::vector<uint32_t>& indices = mesh->Indices();
    const float h = size / 2;
    const std::vector<Vec2> outer = Outline(h, round);
    const auto n = uint32_t(outer.size());
    if (filled_) {
        vertices.push_back(Corner({0, 0}, color_));
        for (Vec2 p : outer)
            vertices.push_back(Corner(p, color_));
        // A fan round the centre; the modulo closes it, so the last triangle is 0, 20, 1.
        for (uint32_t i = 0; i < n; ++i)
            indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    } else {
        // The inner radius has a floor of 0.01, so a border thicker than the rounding can't make
        // it negative; the defaults give 0.04.
        const std::vector<Vec2> inner = Outline(h - border, std::max(round - border, 0.01f));
        for (uint32_t i = 0; i < n; ++i) {
            vertices.push_back(Corner(outer[i], color_));
            vertices.push_back(Corner(inner[i], color_));
        }
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
            indices.insert(indices.end(), {a, b, c, c, b, d});
        }
    }
    // Seen from either side: the walls' grids face the other way from the floor's.
    const auto front = uint32_t(vertices.size());
    // Both counts are taken before copying, as the vectors grow inside the loops.
    const size_t triangles = indices.size();
    for (uint32_t i = 0; i < front; ++i) {
        Vertex back = vertices[i];
        back.normal = -back.normal;
        vertices.push_back(back);
    }
    // Swapping the last two corners turns the winding round to match the flipped normals.
    for (size_t i = 0; i < triangles; i += 3)
        indices.insert(indices.end(), {front + indices[i], front + indices[i + 2], front + indices[i + 1]});
    mesh->Changed();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(GridMaterial());
    built_ = true;
}

} // namespace mb
