#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// One shaped glyph, in units of the font's em (1 = the font size).
struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0; // index of the first character it came from
    float advance = 0;
    float offsetX = 0, offsetY = 0;
};

// A coverage bitmap of one glyph at a pixel size, rows from the top down.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0; // from the pen on the baseline to the bitmap's top left, in pixels
    std::vector<uint8_t> pixels;
};

// The fonts labels draw with. A font slot is a chain of faces found by fontconfig: its lead
// face first, then the faces that cover the scripts it lacks; a character no face of the chain has
// is looked up by fontconfig once and its face added to the end. Faces stay open for the run:
// they hold no game state.
class Fonts {
public:
    static constexpr int MainSlot = 0;
    // The font labels carry unless they name another: it draws with the slot of the player's
    // language, so that a change of language changes their faces too.
    static constexpr const char* LanguageFont = "main";

    // Finds the faces on a thread of their own, so that opening the window need not wait for them;
    // the first label to ask waits for what is left.
    static void PrepareInBackground();

    // The face of a slot's chain that draws c; prefer keeps a mark or a blank with the face of the
    // letter before it when that face has it. -1 when no installed face has it.
    static int FaceFor(int slot, char32_t c, int prefer = -1);
    // The slot named in templates: "japanese", "second", "thai" or "polish", or the language's
    // for "main" and no name; -1 for an unknown name (asking logs nothing).
    static int SlotNamed(std::string_view name);
    // The slot the ordinary font draws with from now on; the first for one out of range.
    static void SetLanguageSlot(int slot);
    // Shapes text[start, end) with one face; rtl for right-to-left runs.
    static void Shape(int face, const std::u32string& text, size_t start, size_t end, bool rtl,
                      std::vector<ShapedGlyph>& out);
    // The face's ascender and descender (below the baseline, negative) in ems.
    static float Ascender(int face);
    static float Descender(int face);
    // Renders a glyph at a pixel size, thickened by embolden pixels and, when outline is above zero,
    // grown by that many pixels for a rim.
    static GlyphBitmap Render(int face, uint32_t glyph, int pixelSize, float embolden, float outline);
};

} // namespace mb
