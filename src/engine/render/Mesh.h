#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mb {

// One corner of the look's meshes. Colours are plain sRGB.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    // Zero on the surface itself. The outline hull is a second copy of the surface, turned inside
    // out, whose corners carry here the normal welded across seams, along which the hull grows.
    Vec3 hull{0};
    Vec4 color{1};
    // Outline colour, and the share of the outline width this corner gets (0: no outline).
    Vec4 ink{0, 0, 0, 1};
    // flat (blend back to the surface colour), glow (ignores light), when shown (Always, Day, Night),
    // and the index of the bone that carries it.
    Vec4 params{0};
    // Place in the tile atlas; negative when untextured.
    Vec2 uv{-1, -1};
};

// When a part shows: the lit window glass of night is another part than the pane of day.
enum class ShowAt { Always = 0, Day = 1, Night = 2 };

// Triangles with editable corners. Edit Vertices() or Indices() and call Changed(); the GPU copy
// follows on the next draw. Many meshes combine into one, each placed by its own matrix.
class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::vector<Vertex>& Vertices() { return vertices_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    std::vector<uint32_t>& Indices() { return indices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    int TriangleCount() const { return int(indices_.size() / 3); }
    void Changed();

    // The box round every corner, in the mesh's own space.
    Vec3 boundsMin() const { return min_; }
    Vec3 boundsMax() const { return max_; }

    struct Part {
        const Mesh* mesh;
        Mat4 place;
    };
    // One mesh of many; a mirrored part keeps its faces turned the right way out.
    static std::shared_ptr<Mesh> Combine(const std::vector<Part>& parts);

    // Draws the triangles with the attribute layout of the look's programs.
    void Draw();

private:
    void Upload();

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    Vec3 min_{0}, max_{0};
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned generation_ = 0;
    bool dirty_ = true;
};

} // namespace mb
