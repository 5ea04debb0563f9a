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
    // The atlas starts with this many rows and grows by a few at a time, up to the most, once they
    // are full: room for every coat of a town that owns them all, each with its face, back, tail
    // and a garment or two, beside the places' tiles and signs. Places are measured against the
    // most rows.
    static constexpr int StartRows = 16;
    static constexpr int GrowRows = 2;
    static constexpr int Rows = 24;

    // The tile's place in the atlas as (u0, v0, u1, v1), v measured against the most rows; a
    // missing tile is a fault and gives the blank tile.
    static Vec4 Place(const std::string& name);
    static std::shared_ptr<Texture> texture();
    // The share of the most rows the atlas holds now: a place's v over it is the texture's.
    static float HeightShare();
    // Gives a tile's slot back for another tile, once nothing drawn uses it (a sign's old number).
    static void Forget(const std::string& name);
    static void Reset();
};

} // namespace mb
