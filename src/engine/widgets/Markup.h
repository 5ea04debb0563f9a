#pragma once
#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace mb {

// How a stretch of a label's text is written.
struct TextStyle {
    bool bold = false;
    int shift = 0; // 1 raised (sup), -1 lowered (sub)
    std::optional<Color> color;
    bool ignoreTint = false; // [c]: the written colour as it is, not times the label's
    int link = -1;           // index into the label's links
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::u32string text;
    TextStyle style;
};

// A label's text read for its tags: [b] [/b], [sup] [/sup], [sub] [/sub], [rrggbb] or [rrggbbaa]
// up to [-], [c] [/c] and links [url=id] [/url]. Whatever is not a whole, known tag, or closes
// nothing, stays text, so broken markup shows as written.
struct Markup {
    std::vector<TextRun> runs;
    std::vector<std::string> links;

    static Markup Parse(std::u32string_view text, bool tags);
    // The text without its tags.
    std::u32string Plain() const;
};

// The game's Thai texts carry positioned marks from the private-use area (U+F700 to U+F71A) that
// older fonts needed; the shaper places marks itself, so they are turned back into the plain ones.
char32_t UnpositionThaiMark(char32_t c);

} // namespace mb
