#pragma once
#include "engine/widgets/Canvas.h"

#include <cstdint>

namespace mb {

class UiTexture;

// Rendered glyphs packed into one coverage texture, each made once per face, glyph, pixel size,
// weight and rim. When the texture is full it is emptied and refilled by what is drawn next.
class GlyphCache {
public:
    struct Key {
        int face = 0;
        uint32_t glyph = 0;
        int pixelSize = 0;
        int embolden = 0; // 64ths of a pixel
        int outline = 0;  // 64ths of a pixel
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        Rect uv; // in the texture, 0..1
        int width = 0, height = 0;
        int left = 0, top = 0; // from the pen to the bitmap's top left, in pixels
    };

    static Entry Get(const Key& key);
    static const UiTexture* Texture();
    // A pixel of full coverage, for solid quads drawn with glyphs.
    static Rect SolidUv();
    static void Clear();
};

} // namespace mb
