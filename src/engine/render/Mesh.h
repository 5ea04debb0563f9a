#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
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

struct PackedVertex;
template <typename T>
class GpuOnlySet;

// Triangles with editable corners. Edit Vertices() or Indices() and call Changed(); the GPU copy
// follows on the next draw. Many meshes combine into one, each placed by its own matrix.
class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // A settled mesh is widened again by any of these, as it was before it settled (but for the
    // narrow copy's rounding).
    std::vector<Vertex>& Vertices();
    const std::vector<Vertex>& Vertices() const;
    std::vector<uint32_t>& Indices();
    const std::vector<uint32_t>& Indices() const;
    int TriangleCount() const;
    void Changed();
    // For a mesh built once and kept (a model): it holds from now on only the narrow corners the
    // GPU draws, and 16-bit indices where they reach every corner; once drawn, it holds them on the
    // GPU alone and reads them back when they are asked for or the context is about to end.
    void Settle();
    // How a settled mesh is made again (a model built afresh). With it, a mesh not drawn for a while
    // lets its corners go, here and on the GPU, and makes them again when it is next drawn or read:
    // a large town holds the corners of the places on screen, not of every place it has.
    using Maker = std::function<std::shared_ptr<Mesh>()>;
    void SetRemake(Maker make);
    // Whether the corners are let go now, to be made again when needed.
    bool IsSpare() const { return spare_; }
    // Lets go of the corners of every mesh that can be made again and has not been drawn for this
    // many frames; the end of each frame does it now and then.
    static void LetGoUndrawn(unsigned frames);

    // The box round every corner, in the mesh's own space.
    Vec3 boundsMin() const { return min_; }
    Vec3 boundsMax() const { return max_; }

    struct Part {
        const Mesh* mesh;
        Mat4 place;
    };
    // One mesh of many; a mirrored part keeps its faces turned the right way out.
    static std::shared_ptr<Mesh> Combine(const std::vector<Part>& parts);

    // Which of a mesh's triangles the draws send, until set again: all of them, the surface alone or
    // the outline hull alone (drawn apart, over every surface). The GPU copy keeps the surface's
    // triangles before the hull's, so that either is one run.
    enum class Sent { All, Surface, Hull };
    static void SetSent(Sent sent);
    // Draws the triangles with the attribute layout of the look's programs.
    void Draw();
    // Draws some of the triangles: an index list of the caller's own, in a GPU buffer of this
    // context, of 16-bit indices or 32-bit ones; its last `hullTriangles` are the outline hull's.
    void DrawSome(unsigned indexBuffer, int triangles, bool shortIndices, int hullTriangles = 0);
    // Whether a corner belongs to the outline hull (it carries the direction the hull grows along).
    static bool OnHull(const Vertex& corner) { return glm::dot(corner.hull, corner.hull) > 0.25f; }
    // A copy of the corners and triangles as drawn, read from the GPU if it holds them alone; the
    // mesh stays as it is (a settled one is not widened).
    void CopyCorners(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const;
    // Counts the edits, so that what was worked out from the corners knows when it is stale.
    unsigned revision() const { return revision_; }

    // What the corners carry, so that a draw leaves out what none of them uses: a place in the tile
    // atlas, the world-mapped mark, a line thinner than a pixel. Brings the GPU copy up to date first.
    struct Carries {
        bool textured = false;
        bool worldMapped = false;
        // The least share of the outline's width that a line of the hull takes (none: no hull),
        // against which a draw knows whether every line of the mesh covers a whole pixel.
        float thinnestLine = 0;
    };
    Carries Carried();

private:
    friend class GpuOnlySet<Mesh>;
    void Upload();
    // Sends the triangles of a run of `triangles` in the bound element buffer that `sent` names.
    void DrawRun(int triangles, int hullTriangles, unsigned indexType);
    void Widen() const;
    void LetGo();
    // Makes a let-go mesh's corners again.
    void Restore() const;
    void MarkDrawn();
    // Brings a settled mesh's corners back from the GPU into packed_ and shortIndices_.
    void ReadBack() const;

    // The wide, editable corners, or (settled) the narrow ones; mutable so that a reader of a
    // settled mesh widens it.
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<uint32_t> indices_;
    mutable std::vector<PackedVertex> packed_;
    mutable std::vector<uint16_t> shortIndices_;
    mutable bool settled_ = false;
    // Settled and drawn: the corners are on the GPU alone.
    mutable bool onGpuOnly_ = false;
    mutable size_t settledVertices_ = 0, settledIndices_ = 0;
    Maker remake_;
    mutable bool spare_ = false;
    // The frame this mesh was last drawn in, by the count of LetGoUndrawn's clock.
    uint64_t lastDrawn_ = 0;
    // GL_UNSIGNED_INT or, settled, GL_UNSIGNED_SHORT: the type of the GPU copy's indices.
    unsigned indexType_ = 0x1405;
    // The GPU copy's last triangles, the outline hull's.
    int hullTriangles_ = 0;
    Vec3 min_{0}, max_{0};
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned generation_ = 0;
    unsigned revision_ = 0;
    Carries carries_;
    mutable bool dirty_ = true;
};

} // namespace mb
