#pragma once
#include "engine/core/Color.h"
#include "engine/widgets/TextLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace mb {

class Texture;

// Text drawn once into a picture, for things that are not labels: particles that carry a word.
// Glyphs come from the labels' own fonts and shaping, filled with one colour over a rim of another.
class TextPicture {
public:
    struct Style {
        float size = 48;
        Color fill = Color::White();
        Color rim = Color::Black();
        // The rim's width in pixels; none at 0.
        float rimWidth = 4;
        bool bold = true;
    };
    // A sheet of columns x rows cells of cellWidth x cellHeight pixels, one text centred in each,
    // from the top left along the rows; a text too wide for its cell is drawn smaller to fit.
    static std::shared_ptr<Texture> Sheet(const std::vector<std::string>& texts, int columns, int rows,
                                          int cellWidth, int cellHeight, const Style& style);
};

} // namespace mb
