#include "engine/render/Mesh.h"

#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/render/GpuOnlySet.h"
#include "engine/render/Graphics.h"
#include "engine/render/PackedVertex.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace mb {
namespace {

// A kept mesh not drawn for this many frames lets its corners go (3 s of the fixed step, longer
// than a glance away and back); the meshes are looked at once every so many frames.
constexpr unsigned UndrawnFrames = 90;
constexpr uint64_t LookEvery = 30;

struct Undrawn {
    uint64_t frame = 0;
    std::unordered_set<Mesh*> remakeable;
};

Undrawn& U() {
    static Undrawn undrawn;
    return undrawn;
}

const bool undrawnSystem = [] {
    // Made first, so that it outlives the meshes kept by other statics.
    U();
    Engine::AddSystem(Engine::Phase::EndOfFrame, "undrawn meshes", [] {
        if (++U().frame % LookEvery == 0) Mesh::LetGoUndrawn(UndrawnFrames);
    });
    Engine::OnReset([] { U().frame = 0; });
    return true;
}();

struct Attribute {
    int size;
    size_t offset;
};

// Attribute locations 0..6, as the look's programs bind them.
constexpr Attribute Layout[] = {
    {3, offsetof(Vertex, position)}, {3, offsetof(Vertex, normal)}, {3, offsetof(Vertex, hull)},
    {4, offsetof(Vertex, color)},    {4, offsetof(Vertex, ink)},    {4, offsetof(Vertex, params)},
    {2, offsetof(Vertex, uv)},
};

void BindWideLayout() {
    for (GLuint i = 0; i < std::size(Layout); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, Layout[i].size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(Layout[i].offset));
    }
}

template <typename T>
void ReadBuffer(GLenum target, std::vector<T>& into, size_t count) {
    into.resize(count);
    GLsizeiptr bytes = GLsizeiptr(count * sizeof(T));
    if (bytes == 0) return;
    if (const void* mapped = glMapBufferRange(target, 0, bytes, GL_MAP_READ_BIT)) {
        std::memcpy(into.data(), mapped, size_t(bytes));
        glUnmapBuffer(target);
    }
}

} // namespace

void Mesh::ReadBack() const {
    if (!onGpuOnly_) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    ReadBuffer(GL_ARRAY_BUFFER, packed_, settledVertices_);
    if (indices_.empty()) ReadBuffer(GL_ELEMENT_ARRAY_BUFFER, shortIndices_, settledIndices_);
    onGpuOnly_ = false;
    GpuOnlySet<Mesh>::Release(*this);
}

namespace {
Mesh::Sent sent = Mesh::Sent::All;

bool OnHull(const Vertex& corner) {
    return Mesh::OnHull(corner);
}
bool OnHull(const PackedVertex& corner) {
    // A unit direction has a part of at least a half: the hull's corners have one that is not zero
    // (a half float's sign bit aside).
    constexpr uint16_t Magnitude = 0x7fff;
    return ((corner.hull[0] | corner.hull[1] | corner.hull[2]) & Magnitude) != 0;
}

// Moves the outline hull's triangles after the surface's, each side in its own order; answers how
// many are the hull's.
template <typename Index, typename Corner>
int HullLast(std::vector<Index>& indices, const std::vector<Corner>& corners) {
    std::vector<Index> hull;
    size_t surface = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (OnHull(corners[indices[t]])) {
            hull.insert(hull.end(), {indices[t], indices[t + 1], indices[t + 2]});
            continue;
        }
        for (size_t k = 0; k < 3; ++k)
            indices[surface + k] = indices[t + k];
        surface += 3;
    }
    std::copy(hull.begin(), hull.end(), indices.begin() + ptrdiff_t(surface));
    return int(hull.size() / 3);
}

} // namespace

Mesh::Mesh() = default;

Mesh::~Mesh() {
    if (remake_) U().remakeable.erase(this);
    if (onGpuOnly_) GpuOnlySet<Mesh>::Release(*this);
    if (!vao_ || !Graphics::IsCurrent(generation_)) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

std::vector<Vertex>& Mesh::Vertices() {
    Widen();
    return vertices_;
}

const std::vector<Vertex>& Mesh::Vertices() const {
    Widen();
    return vertices_;
}

std::vector<uint32_t>& Mesh::Indices() {
    Widen();
    return indices_;
}

const std::vector<uint32_t>& Mesh::Indices() const {
    Widen();
    return indices_;
}

int Mesh::TriangleCount() const {
    return int((settled_ ? settledIndices_ : indices_.size()) / 3);
}

void Mesh::Changed() {
    // A settled mesh was not edited (an edit widens it): its box and its GPU copy still hold.
    if (settled_) return;
    dirty_ = true;
    ++revision_;
    MeshRenderer::MeshEdited(*this);
    if (vertices_.empty()) {
        min_ = max_ = Vec3(0);
        return;
    }
    min_ = max_ = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        min_ = glm::min(min_, v.position);
        max_ = glm::max(max_, v.position);
    }
}

void Mesh::Settle() {
    if (settled_) return;
    // Ordered once here, so that a settled mesh reads back as it was settled.
    hullTriangles_ = HullLast(indices_, vertices_);
    settledVertices_ = vertices_.size();
    settledIndices_ = indices_.size();
    packed_.reserve(vertices_.size());
    for (const Vertex& v : vertices_)
        packed_.push_back(PackedVertex::Pack(v));
    std::vector<Vertex>().swap(vertices_);
    if (packed_.size() <= std::numeric_limits<uint16_t>::max() + size_t(1)) {
        shortIndices_.assign(indices_.begin(), indices_.end());
        std::vector<uint32_t>().swap(indices_);
    }
    settled_ = true;
    dirty_ = true;
}

namespace {
// The look's marks in a corner's atlas place: at or past zero a tile, below -1.5 the world map.
// A corner's share of the outline width, as the GPU reads it.
float LineShare(const Vertex& corner) {
    return corner.ink.w;
}
float LineShare(const PackedVertex& corner) {
    return float(corner.ink[3]) / 255.0f;
}

template <typename Corner>
Mesh::Carries CarriedBy(const std::vector<Corner>& corners) {
    Mesh::Carries carries;
    for (const Corner& corner : corners) {
        carries.textured = carries.textured || corner.uv.x >= 0;
        carries.worldMapped = carries.worldMapped || corner.uv.x < -1.5f;
        // A hull corner without a share draws no line.
        const float share = LineShare(corner);
        if (share > 0 && OnHull(corner) && (carries.thinnestLine == 0 || share < carries.thinnestLine))
            carries.thinnestLine = share;
    }
    return carries;
}
} // namespace

void Mesh::SetRemake(Maker make) {
    remake_ = std::move(make);
    if (remake_) {
        U().remakeable.insert(this);
        lastDrawn_ = U().frame;
    } else {
        U().remakeable.erase(this);
    }
}

void Mesh::LetGoUndrawn(unsigned frames) {
    const uint64_t now = U().frame;
    for (Mesh* mesh : U().remakeable) {
        // A count started again (the engine reset) counts the mesh as drawn now.
        if (mesh->lastDrawn_ > now) mesh->lastDrawn_ = now;
        if (now - mesh->lastDrawn_ >= frames) mesh->LetGo();
    }
}

void Mesh::MarkDrawn() {
    lastDrawn_ = U().frame;
}

void Mesh::LetGo() {
    if (spare_ || !settled_ || !remake_) return;
    // What the corners carry is found as they are sent; a mesh never sent finds it now.
    if (!onGpuOnly_) carries_ = CarriedBy(packed_);
    if (onGpuOnly_) GpuOnlySet<Mesh>::Release(*this);
    onGpuOnly_ = false;
    std::vector<PackedVertex>().swap(packed_);
    std::vector<uint16_t>().swap(shortIndices_);
    std::vector<uint32_t>().swap(indices_);
    if (vao_ && Graphics::IsCurrent(generation_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
    vao_ = vbo_ = ibo_ = 0;
    spare_ = true;
}

void Mesh::Restore() const {
    if (!spare_) return;
    spare_ = false;
    dirty_ = true;
    std::shared_ptr<Mesh> made = remake_();
    if (!made || !made->settled_ || made->onGpuOnly_) {
        Faults::Report("model", "mesh", "a mesh let go could not be made again");
        settledVertices_ = settledIndices_ = 0;
        return;
    }
    if (made->settledVertices_ != settledVertices_ || made->settledIndices_ != settledIndices_)
        Faults::Report("model", "mesh", "a mesh let go was made again with other corners");
    packed_ = std::move(made->packed_);
    shortIndices_ = std::move(made->shortIndices_);
    indices_ = std::move(made->indices_);
    settledVertices_ = made->settledVertices_;
    settledIndices_ = made->settledIndices_;
}

void Mesh::Widen() const {
    if (!settled_) return;
    Restore();
    ReadBack();
    vertices_.reserve(packed_.size());
    for (const PackedVertex& v : packed_)
        vertices_.push_back(v.Unpack());
    std::vector<PackedVertex>().swap(packed_);
    if (!shortIndices_.empty()) indices_.assign(shortIndices_.begin(), shortIndices_.end());
    std::vector<uint16_t>().swap(shortIndices_);
    settled_ = false;
    // The GPU copy is redone in the wide layout at the next draw.
    dirty_ = true;
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<Part>& parts) {
    auto out = std::make_shared<Mesh>();
    for (const Part& part : parts) {
        auto base = uint32_t(out->vertices_.size());
        glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(part.place)));
        for (Vertex v : part.mesh->Vertices()) {
            v.position = Vec3(part.place * Vec4(v.position, 1));
            v.normal = math::Normalized(normals * v.normal);
            // Only the hull's copy of a corner carries a hull normal.
            if (glm::dot(v.hull, v.hull) > 0) v.hull = math::Normalized(normals * v.hull);
            out->vertices_.push_back(v);
        }
        bool mirrored = glm::determinant(glm::mat3(part.place)) < 0;
        const auto& from = part.mesh->Indices();
        for (size_t i = 0; i + 2 < from.size(); i += 3) {
            out->indices_.push_back(base + from[i]);
            out->indices_.push_back(base + from[mirrored ? i + 2 : i + 1]);
            out->indices_.push_back(base + from[mirrored ? i + 1 : i + 2]);
        }
    }
    out->Changed();
    return out;
}

Mesh::Carries Mesh::Carried() {
    // A let-go mesh's corners carried what they did: it is made again only to be drawn.
    if (!spare_ && (dirty_ || !Graphics::IsCurrent(generation_))) Upload();
    return carries_;
}

void Mesh::Upload() {
    Restore();
    if (Graphics::IsCurrent(generation_)) ReadBack();
    if (!Graphics::IsCurrent(generation_)) {
        vao_ = 0;
        generation_ = Graphics::ContextGeneration();
    }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    carries_ = settled_ ? CarriedBy(packed_) : CarriedBy(vertices_);
    if (settled_) {
        PackedVertex::BindLayout();
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed_.size() * sizeof(PackedVertex)), packed_.data(),
                     GL_STATIC_DRAW);
    } else {
        BindWideLayout();
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STATIC_DRAW);
    }
    bool shortIndices = settled_ && indices_.empty();
    indexType_ = shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    if (shortIndices)
        hullTriangles_ = HullLast(shortIndices_, packed_);
    else
        hullTriangles_ = settled_ ? HullLast(indices_, packed_) : HullLast(indices_, vertices_);
    if (shortIndices)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shortIndices_.size() * sizeof(uint16_t)),
                     shortIndices_.data(), GL_STATIC_DRAW);
    else
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                     GL_STATIC_DRAW);
    dirty_ = false;
    if (settled_) {
        // The GPU's copy is the one kept.
        std::vector<PackedVertex>().swap(packed_);
        std::vector<uint16_t>().swap(shortIndices_);
        onGpuOnly_ = true;
        GpuOnlySet<Mesh>::Hold(*this);
    }
}

void Mesh::SetSent(Sent which) {
    sent = which;
}

void Mesh::DrawRun(int triangles, int hullTriangles, unsigned indexType) {
    const int first = sent == Sent::Hull ? triangles - hullTriangles : 0;
    const int count = sent == Sent::All       ? triangles
                      : sent == Sent::Surface ? triangles - hullTriangles
                                              : hullTriangles;
    if (count <= 0) return;
    const size_t indexSize = indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    glDrawElements(GL_TRIANGLES, GLsizei(count * 3), indexType,
                   reinterpret_cast<const void*>(size_t(first) * 3 * indexSize));
    Graphics::CountDraw(count);
}

void Mesh::Draw() {
    int triangles = TriangleCount();
    if (triangles == 0) return;
    MarkDrawn();
    if (dirty_ || spare_ || !Graphics::IsCurrent(generation_)) Upload();
    glBindVertexArray(vao_);
    DrawRun(triangles, hullTriangles_, indexType_);
}

void Mesh::DrawSome(unsigned indexBuffer, int triangles, bool shortIndices, int hullTriangles) {
    if (triangles == 0 || TriangleCount() == 0) return;
    MarkDrawn();
    if (dirty_ || spare_ || !Graphics::IsCurrent(generation_)) Upload();
    glBindVertexArray(vao_);
    // The array keeps its element buffer: the mesh's own goes back once the part is drawn.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DrawRun(triangles, hullTriangles, shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
}

void Mesh::CopyCorners(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const {
    Restore();
    if (!settled_) {
        vertices = vertices_;
        indices = indices_;
        return;
    }
    std::vector<PackedVertex> packed;
    std::vector<uint16_t> shortIndices;
    const std::vector<PackedVertex>* corners = &packed_;
    const std::vector<uint16_t>* shorts = &shortIndices_;
    if (onGpuOnly_) {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        ReadBuffer(GL_ARRAY_BUFFER, packed, settledVertices_);
        if (indices_.empty()) ReadBuffer(GL_ELEMENT_ARRAY_BUFFER, shortIndices, settledIndices_);
        corners = &packed;
        shorts = &shortIndices;
    }
    vertices.clear();
    vertices.reserve(corners->size());
    for (const PackedVertex& v : *corners)
        vertices.push_back(v.Unpack());
    if (indices_.empty())
        indices.assign(shorts->begin(), shorts->end());
    else
        indices = indices_;
}

} // namespace mb
