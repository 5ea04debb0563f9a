#pragma once
#include "engine/core/Color.h"
#include "engine/widgets/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mb {

enum class TextAlignment { Left, Center, Right };

// What a label asks to be laid out.
struct TextRequest {
    std::string text;
    int slot = 0;
    float size = 32;
    bool bold = false;
    bool markup = true;
    bool symbols = false;
    float maxWidth = 0; // 0: one line per paragraph, no wrapping
    int maxLines = 0;   // 0: as many as it takes
    TextAlignment alignment = TextAlignment::Left;
    float spacingX = 0;
    float spacingY = 0;
    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

// Text shaped and broken into lines, in canvas units from the block's top left (y grows upward, so
// lines go down into negative y).
struct TextLayout {
    struct Glyph {
        int face = 0;
        uint32_t glyph = 0;
        Vec2 pen{0}; // on the baseline
        float size = 0;
        bool bold = false;
        bool hasColor = false;
        bool ignoreTint = false;
        Color color;
        int link = -1;
    };
    struct Symbol {
        std::string atlas, sprite;
        Rect rect;
        bool hasColor = false;
        Color color;
    };
    struct LinkBox {
        int link = -1;
        Rect rect;
    };

    std::vector<Glyph> glyphs;
    std::vector<Symbol> symbols;
    std::vector<LinkBox> linkBoxes;
    std::vector<std::string> links;
    Vec2 size{0};
    int lines = 0;
    // The lines did not all fit in maxLines.
    bool truncated = false;
    // The widest line; size.x is the block's width, which is maxWidth when the text wraps.
    float widest = 0;
    // A word longer than maxWidth was cut between its characters.
    bool cutWord = false;

    // Shapes and breaks a text: markup, inline symbols, right-to-left runs, fallback fonts.
    static TextLayout Build(const TextRequest& request);
    // The distance between two lines' baselines for a request.
    static float LineHeight(const TextRequest& request);
    // How many layouts were built so far: a label that did not change builds none.
    static long BuildCount();
};

} // namespace mb
