/*
 * Narrows a mesh corner for the GPU and widens it back, and tells GL how to read the narrow form.
 * Position and atlas place pass through unchanged, while the half floats and bytes are rounded, so
 * a round trip gives back close values, not equal ones. Packing, unpacking and the attribute table
 * must agree on each field's type.
 */
#include "engine/render/PackedVertex.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstddef>
#include <glm/gtc/packing.hpp>

namespace mb {
namespace {

struct Attribute {
    int size;
    GLenum type;
    GLboolean normalized;
    size_t offset;
};

// Attribute locations 0..6, as the look's programs bind them.
constexpr Attribute Layout[] = {
    {3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position)},
    {3, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, normal)},
    {3, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, hull)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(PackedVertex, color)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(PackedVertex, ink)},
    {4, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, params)},
    {2, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, uv)},
};

// Whole numbers stay exact up to 2048 in a half float; larger ones may be rounded.
void PackHalves(const Vec4& from, uint16_t (&to)[4]) {
    for (int k = 0; k < 4; ++k)
        to[k] = glm::packHalf1x16(from[k]);
}

Vec4 UnpackHalves(const uint16_t (&from)[4]) {
    return Vec4(glm::unpackHalf1x16(from[0]), glm::unpackHalf1x16(from[1]), glm::unpackHalf1x16(from[2]),
                glm::unpackHalf1x16(from[3]));
}

// Values outside 0..1 are clamped first, as they would not fit a byte; 0.5 becomes 127.5, stored
// as 128 and read back as about 0.502.
void PackBytes(const Vec4& from, uint8_t (&to)[4]) {
    for (int k = 0; k < 4; ++k)
        to[k] = uint8_t(std::lround(std::clamp(from[k], 0.0f, 1.0f) * 255.0f));
}

Vec4 UnpackBytes(const uint8_t (&from)[4]) {
    return Vec4(from[0], from[1], from[2], from[3]) / 255.0f;
}

} // namespace

PackedVertex PackedVertex::Pack(const Vertex& wide) {
    PackedVertex narrow;
    narrow.position = wide.position;
    // The fourth half is zero padding that keeps the next field on a four-byte boundary; the
    // layout reads only three.
    PackHalves(Vec4(wide.normal, 0), narrow.normal);
    PackHalves(Vec4(wide.hull, 0), narrow.hull);
    PackBytes(wide.color, narrow.color);
    PackBytes(wide.ink, narrow.ink);
    PackHalves(wide.params, narrow.params);
    narrow.uv = wide.uv;
    return narrow;
}

Vertex PackedVertex::Unpack() const {
    return {.position = position,
            .normal = Vec3(UnpackHalves(normal)),
            .hull = Vec3(UnpackHalves(hull)),
            .color = UnpackBytes(color),
            .ink = UnpackBytes(ink),
            .params = UnpackHalves(params),
            .uv = uv};
}

void PackedVertex::BindLayout() {
    for (GLuint i = 0; i < std::size(Layout); ++i) {
        glEnableVertexAttribArray(i);
        // With an array buffer bound, the last argument is a byte offset into it, not an address.
        glVertexAttribPointer(i, Layout[i].size, Layout[i].type, Layout[i].normalized, sizeof(PackedVertex),
                              reinterpret_cast<const void*>(Layout[i].offset));
    }
}

} // namespace mb
