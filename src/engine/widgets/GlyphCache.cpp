/*
 * Get looks a key up and, on a miss, renders the glyph through Fonts and copies it into one shared
 * texture, packed on shelves from left to right and from the bottom up. The texture, the map of
 * entries and the shelf position live in one static cache that is set up on first use. Start
 * always wipes all three together, so no entry outlives the texels it names.
 */
#include "engine/widgets/GlyphCache.h"

#include "engine/core/Engine.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/UiTexture.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace mb {
namespace {

constexpr int AtlasSize = 2048;
// Blank texels kept to the right of each glyph and above each shelf, so that neighbours never
// touch.
constexpr int Padding = 1;

struct KeyHash {
    size_t operator()(const GlyphCache::Key& k) const {
        size_t h = std::hash<uint32_t>{}(k.glyph);
        h = h * 31 + size_t(k.face);
        h = h * 31 + size_t(k.pixelSize);
        h = h * 31 + size_t(k.embolden);
        return h * 31 + size_t(k.outline);
    }
};

struct Cache {
    std::unique_ptr<UiTexture> texture;
    std::unordered_map<GlyphCache::Key, GlyphCache::Entry, KeyHash> entries;
    // The next glyph's lower left corner, and the height of the tallest item on the current shelf.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;

    void Start() {
        if (!texture) {
            texture = std::make_unique<UiTexture>(AtlasSize, AtlasSize, UiTexture::Format::Coverage);
            texture->KeepOnGpu();
        }
        std::fill(texture->Pixels().begin(), texture->Pixels().end(), uint8_t(0));
        // The bottom left corner is a solid block that plain quads sample.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                texture->Pixels()[size_t(y * AtlasSize + x)] = 255;
        texture->MarkChanged();
        entries.clear();
        // The first glyph starts at column 5, past the solid block. A shelf height of 4 puts the
        // next shelf at row 5 or higher, even if the glyphs beside the block are shorter.
        shelfX = 4 + Padding;
        shelfY = 0;
        shelfHeight = 4;
    }
};

Cache& C() {
    static Cache cache;
    if (!cache.texture) cache.Start();
    return cache;
}

const bool resetHook = [] {
    Engine::OnReset([] { GlyphCache::Clear(); });
    return true;
}();

} // namespace

GlyphCache::Entry GlyphCache::Get(const Key& key) {
    Cache& c = C();
    auto it = c.entries.find(key);
    if (it != c.entries.end()) return it->second;
    // Whole 64ths keep key comparison exact; 32 becomes half a pixel here.
    GlyphBitmap bitmap =
        Fonts::Render(key.face, key.glyph, key.pixelSize, float(key.embolden) / 64, float(key.outline) / 64);
    // At shelfX 2040 a glyph 10 wide would need 2051 columns, so it opens a new shelf.
    if (c.shelfX + bitmap.width + Padding > AtlasSize) {
        c.shelfX = 0;
        c.shelfY += c.shelfHeight + Padding;
        c.shelfHeight = 0;
    }
    if (c.shelfY + bitmap.height + Padding > AtlasSize) {
        c.Start();
        return Get(key);
    }
    Entry entry;
    entry.width = bitmap.width;
    entry.height = bitmap.height;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    // Bitmap rows come top down; the texture's rows go bottom up. The glyph goes in as one block.
    std::vector<uint8_t> rows(bitmap.pixels.size());
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(bitmap.pixels.begin() + ptrdiff_t(row * bitmap.width), bitmap.width,
                    rows.begin() + ptrdiff_t((bitmap.height - 1 - row) * bitmap.width));
    c.texture->Write(c.shelfX, c.shelfY, bitmap.width, bitmap.height, rows.data(), bitmap.width);
    entry.uv = {float(c.shelfX) / AtlasSize, float(c.shelfY) / AtlasSize, float(bitmap.width) / AtlasSize,
                float(bitmap.height) / AtlasSize};
    c.shelfX += bitmap.width + Padding;
    c.shelfHeight = std::max(c.shelfHeight, bitmap.height);
    return c.entries.emplace(key, entry).first->second;
}

const UiTexture* GlyphCache::Texture() {
    return C().texture.get();
}

Rect GlyphCache::SolidUv() {
    // Covers texels 1 to 3 of the 4 by 4 block, leaving a solid texel on every side against
    // filtering.
    constexpr float Texel = 1.0f / AtlasSize;
    return {Texel, Texel, 2 * Texel, 2 * Texel};
}

// Wipes the texture in place, so the pointer from Texture() stays valid.
void GlyphCache::Clear() {
    C().Start();
}

} // namespace mb
