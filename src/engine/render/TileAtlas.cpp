#include "engine/render/TileAtlas.h"

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/render/NumberPlate.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>
#include <vector>

namespace mb {
namespace {

constexpr int AtlasWidth = TileAtlas::TileSize * TileAtlas::Columns;
constexpr int AtlasHeight = TileAtlas::TileSize * TileAtlas::Rows;
constexpr int StartHeight = TileAtlas::TileSize * TileAtlas::StartRows;
// Keeps smoothing from reaching into the neighbouring tile.
constexpr Vec2 Inset(1.5f / float(AtlasWidth), 1.5f / float(AtlasHeight));

struct State {
    std::shared_ptr<Texture> atlas;
    std::map<std::string, Vec4> places;
    // Slots given back, taken again before a new one.
    std::vector<int> freed;
    int next = 0;
    int rows = TileAtlas::StartRows;
};

State& S() {
    static State state;
    return state;
}

int SlotOf(Vec4 place) {
    const int column = int(place.x * float(TileAtlas::Columns));
    const int row = int(place.y * float(TileAtlas::Rows));
    return row * TileAtlas::Columns + column;
}

struct ResetHook {
    ResetHook() { Engine::OnReset(TileAtlas::Reset); }
} resetHook;

// One slot's pixels, made here and then written into the atlas whole: the atlas's own pixels live
// on the GPU once drawn.
using Slot = std::vector<uint8_t>;
constexpr size_t SlotBytes = size_t(TileAtlas::TileSize) * TileAtlas::TileSize * 4;

// Lays a tile's pixels over the slot, blending by the tile's alpha.
void Lay(const Texture& tile, Slot& to) {
    const auto& from = tile.Pixels();
    for (size_t i = 0; i < std::min(SlotBytes, from.size()); i += 4) {
        const uint8_t* s = &from[i];
        uint8_t* d = &to[i];
        int alpha = s[3];
        for (int c = 0; c < 3; ++c)
            d[c] = uint8_t((s[c] * alpha + d[c] * (255 - alpha)) / 255);
        d[3] = uint8_t(std::max<int>(d[3], alpha));
    }
}

std::shared_ptr<Texture> LoadTile(const std::string& name) {
    std::string path = "models/tiles/" + name + ".svg";
    if (auto plate = NumberPlateSvg(name); plate && !Content::Exists(path))
        return Texture::FromSvgText(*plate, TileAtlas::TileSize, TileAtlas::TileSize);
    if (!Content::Exists(path)) {
        Faults::Report("tile", path, "missing tile");
        return nullptr;
    }
    return Texture::FromSvgFile(path, TileAtlas::TileSize, TileAtlas::TileSize);
}

// The atlas a few rows taller, the tiles laid so far where they were: a town that needs a row
// more than the start holds no room for the most.
void Grow() {
    State& s = S();
    std::vector<uint8_t> pixels = s.atlas->Pixels();
    s.rows = std::min(TileAtlas::Rows, s.rows + TileAtlas::GrowRows);
    // Rows run bottom-up: the new ones go on top, past the old.
    pixels.resize(size_t(AtlasWidth) * size_t(TileAtlas::TileSize * s.rows) * 4, 0);
    s.atlas = Texture::FromPixels(AtlasWidth, TileAtlas::TileSize * s.rows, std::move(pixels));
}

} // namespace

float TileAtlas::HeightShare() {
    return float(S().rows) / float(Rows);
}

std::shared_ptr<Texture> TileAtlas::texture() {
    if (!S().atlas) {
        S().atlas = std::make_shared<Texture>(AtlasWidth, StartHeight);
        // Slot 0 stays plain white: the blank tile.
        Place("");
    }
    return S().atlas;
}

Vec4 TileAtlas::Place(const std::string& name) {
    texture();
    auto it = S().places.find(name);
    if (it != S().places.end()) return it->second;
    int slot = S().next;
    if (!S().freed.empty()) {
        slot = S().freed.back();
        S().freed.pop_back();
    } else if (slot >= Columns * Rows) {
        Faults::Report("tile", name, "the tile atlas is full");
        return S().places[""];
    } else {
        if (slot >= Columns * S().rows) Grow();
        ++S().next;
    }
    // A slot taken again starts clear, so a see-through tile shows nothing of the one before.
    Slot pixels(SlotBytes, name.empty() ? 255 : 0);
    for (size_t start = 0; !name.empty() && start != std::string::npos;) {
        size_t end = name.find('+', start);
        auto tile = LoadTile(name.substr(start, end == std::string::npos ? end : end - start));
        if (tile) Lay(*tile, pixels);
        start = end == std::string::npos ? end : end + 1;
    }
    S().atlas->Write((slot % Columns) * TileSize, (slot / Columns) * TileSize, TileSize, TileSize,
                     pixels.data());
    const float u0 = float((slot % Columns) * TileSize) / float(AtlasWidth);
    const float v0 = float((slot / Columns) * TileSize) / float(AtlasHeight);
    const Vec2 size(float(TileSize) / float(AtlasWidth), float(TileSize) / float(AtlasHeight));
    Vec4 place(u0 + Inset.x, v0 + Inset.y, u0 + size.x - Inset.x, v0 + size.y - Inset.y);
    S().places[name] = place;
    return place;
}

void TileAtlas::Forget(const std::string& name) {
    if (name.empty()) return;
    auto it = S().places.find(name);
    if (it == S().places.end()) return;
    S().freed.push_back(SlotOf(it->second));
    S().places.erase(it);
}

void TileAtlas::Reset() {
    S() = State{};
}

} // namespace mb
