#include "engine/render/Mesh.h"

#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <cstddef>

namespace mb {
namespace {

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

} // namespace

Mesh::~Mesh() {
    if (!vao_ || !Graphics::IsCurrent(generation_)) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void Mesh::Changed() {
    dirty_ = true;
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

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<Part>& parts) {
    auto out = std::make_shared<Mesh>();
    for (const Part& part : parts) {
        auto base = uint32_t(out->vertices_.size());
        glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(part.place)));
        for (Vertex v : part.mesh->vertices_) {
            v.position = Vec3(part.place * Vec4(v.position, 1));
            v.normal = math::Normalized(normals * v.normal);
            // Only the hull's copy of a corner carries a hull normal.
            if (glm::dot(v.hull, v.hull) > 0) v.hull = math::Normalized(normals * v.hull);
            out->vertices_.push_back(v);
        }
        bool mirrored = glm::determinant(glm::mat3(part.place)) < 0;
        const auto& from = part.mesh->indices_;
        for (size_t i = 0; i + 2 < from.size(); i += 3) {
            out->indices_.push_back(base + from[i]);
            out->indices_.push_back(base + from[mirrored ? i + 2 : i + 1]);
            out->indices_.push_back(base + from[mirrored ? i + 1 : i + 2]);
        }
    }
    out->Changed();
    return out;
}

void Mesh::Upload() {
    if (!Graphics::IsCurrent(generation_)) {
        vao_ = 0;
        generation_ = Graphics::ContextGeneration();
    }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        for (GLuint i = 0; i < std::size(Layout); ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, Layout[i].size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(Layout[i].offset));
        }
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
    dirty_ = false;
}

void Mesh::Draw() {
    if (indices_.empty()) return;
    if (dirty_ || !Graphics::IsCurrent(generation_)) Upload();
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    Graphics::CountDraw(TriangleCount());
}

} // namespace mb
