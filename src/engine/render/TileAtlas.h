#pragma once
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace mb {

class Texture;

// Every picture laid on the models (fur tiles, faces, checks, sign plates) shares one texture, so a
// textured part costs no extra draw. A tile is an SVG under content/models/tiles/, rasterised once;
// "face+eyes" lays the second tile over the first.
class TileAtlas {
public:
    static constexpr int TileSize = 128;
    static constexpr int Columns = 16;

    // The tile's place in the atlas as (u0, v0, u1, v1); a missing tile is a fault and gives the
    // blank tile.
    static Vec4 Place(const std::string& name);
    static std::shared_ptr<Texture> texture();
    // Gives a tile's slot back for another tile, once nothing drawn uses it (a sign's old number).
    static void Forget(const std::string& name);
    static void Reset();
};

} // namespace mb
