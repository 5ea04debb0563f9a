#pragma once
#include "engine/render/Mesh.h"

#include <cstdint>

namespace mb {

// The narrow corner a settled mesh keeps and the GPU draws: 52 bytes against a Vertex's 92.
// Directions and parameters are half floats (a fat body's normal is longer than one, a bone index
// is whole), colours and ink are bytes, as the palette gives them; place and atlas place stay full.
struct PackedVertex {
    Vec3 position{0};
    uint16_t normal[4]{};
    uint16_t hull[4]{};
    uint8_t color[4]{};
    uint8_t ink[4]{};
    uint16_t params[4]{};
    Vec2 uv{-1, -1};

    static PackedVertex Pack(const Vertex& wide);
    Vertex Unpack() const;
    // Points attribute locations 0..6 of the bound array buffer at these corners.
    static void BindLayout();
};

} // namespace mb
