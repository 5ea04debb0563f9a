/*
 * Draws a list of texts into one texture laid out as a grid of cells. Sheet lays out each text,
 * shrinking it when it is larger than its cell, and DrawText stamps its glyphs into two coverage
 * planes, one for the rim and one for the fill. Colours come in once, at the end, when Compose
 * blends the planes into RGBA bytes. Until then rows run top down; Compose turns them over for the
 * texture.
 */
#include "engine/widgets/TextPicture.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/StrokeWeight.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

// Room kept free round a text inside its cell, in pixels.
constexpr int CellMargin = 6;

// Coverage of the rim and of the fill, rows from the top down.
struct Coverage {
    int width = 0, height = 0;
    std::vector<float> rim, fill;
    Coverage(int w, int h) : width(w), height(h), rim(size_t(w * h)), fill(size_t(w * h)) {}
};

void Stamp(std::vector<float>& into, int width, int height, const GlyphBitmap& bitmap, int left, int top) {
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = top + y;
        if (row < 0 || row >= height) continue;
        for (int x = 0; x < bitmap.width; ++x) {
            const int column = left + x;
            if (column < 0 || column >= width) continue;
            float& at = into[size_t(row * width + column)];
            at = std::max(at, float(bitmap.pixels[size_t(y * bitmap.width + x)]) / 255.0f);
        }
    }
}

TextRequest RequestFor(const std::string& text, const TextPicture::Style& style, float size) {
    TextRequest request;
    request.text = text;
    request.slot = std::max(Fonts::SlotNamed(Fonts::LanguageFont), 0);
    request.size = size;
    request.bold = style.bold;
    request.markup = false;
    request.alignment = TextAlignment::Center;
    return request;
}

// The text laid out at the largest size up to the style's that fits the box.
TextLayout Fitted(const std::string& text, const TextPicture::Style& style, float boxWidth, float boxHeight) {
    TextLayout layout = TextLayout::Build(RequestFor(text, style, style.size));
    const float wide = layout.widest + 2 * style.rimWidth, high = layout.size.y + 2 * style.rimWidth;
    // The rim counts on both sides, and the cap of 1 means a text is never enlarged. A text 192
    // wide with a rim of 4 measures 200; in a box 150 wide the fit is 0.75, and a style size of 48
    // is laid out again at 36. The zero checks avoid a division by an empty measure.
    const float fit = std::min({1.0f, wide > 0 ? boxWidth / wide : 1.0f, high > 0 ? boxHeight / high : 1.0f});
    if (fit >= 1) return layout;
    return TextLayout::Build(RequestFor(text, style, std::max(1.0f, std::floor(style.size * fit))));
}

// Draws one text centred on (centreX, centreY), in pixels from the top left.
void DrawText(Coverage& coverage, const TextLayout& layout, const TextPicture::Style& style, float centreX,
              float centreY) {
    const float originX = centreX - layout.widest * 0.5f, originY = centreY - layout.size.y * 0.5f;
    for (const TextLayout::Glyph& g : layout.glyphs) {
        const int pixelSize = std::max(1, int(std::lround(g.size)));
        const float embolden = EmboldenShare(g.bold) * g.size;
        auto stamp = [&](std::vector<float>& into, float rim) {
            const GlyphBitmap bitmap = Fonts::Render(g.face, g.glyph, pixelSize, embolden, rim);
            const int left = int(std::lround(originX + g.pen.x)) + bitmap.left;
            // Pen y grows upward and pixel rows grow downward, so the pen is subtracted: a pen at
            // -30 lands 30 rows below the origin.
            const int top = int(std::lround(originY - g.pen.y)) - bitmap.top;
            Stamp(into, coverage.width, coverage.height, bitmap, left, top);
        };
        if (style.rimWidth > 0) stamp(coverage.rim, style.rimWidth);
        stamp(coverage.fill, 0);
    }
}

// The fill over its rim, in straight colour; a bare pixel keeps the rim's colour so that a smooth
// sampler draws no dark fringe.
std::vector<uint8_t> Compose(const Coverage& coverage, const TextPicture::Style& style) {
    std::vector<uint8_t> rgba(size_t(coverage.width * coverage.height * 4));
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int row = 0; row < coverage.height; ++row)
        for (int x = 0; x < coverage.width; ++x) {
            const size_t from = size_t(row * coverage.width + x);
            const float fill = coverage.fill[from] * style.fill.a, rim = coverage.rim[from] * style.rim.a;
            // A fill of 0.5 on a full rim gives alpha 0.5 + 1 * 0.5 = 1 and a share of 0.5,
            // halfway between the two colours. Dividing by alpha keeps the colour straight, and
            // the test for alpha above zero guards that division.
            const float alpha = fill + rim * (1 - fill);
            Color c = style.rim;
            if (alpha > 0) {
                const float share = fill / alpha;
                c = Color::Lerp(style.rim, style.fill, share);
            }
            // Texture rows run bottom-up.
            uint8_t* out =
                &rgba[(size_t(coverage.height - 1 - row) * size_t(coverage.width) + size_t(x)) * 4];
            out[0] = byte(c.r);
            out[1] = byte(c.g);
            out[2] = byte(c.b);
            out[3] = byte(alpha);
        }
    return rgba;
}

} // namespace

std::shared_ptr<Texture> TextPicture::Sheet(const std::vector<std::string>& texts, int columns, int rows,
                                            int cellWidth, int cellHeight, const Style& style) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    Coverage coverage(columns * cellWidth, rows * cellHeight);
    const float boxWidth = float(cellWidth - 2 * CellMargin), boxHeight = float(cellHeight - 2 * CellMargin);
    for (size_t k = 0; k < texts.size() && k < size_t(columns * rows); ++k) {
        // An empty text still uses up its cell, so the later ones keep their places: with 4
        // columns, text 5 is at column 1, row 1. Texts beyond the last cell are left out.
        if (texts[k].empty()) continue;
        const TextLayout layout = Fitted(texts[k], style, boxWidth, boxHeight);
        const int column = int(k) % columns, row = int(k) / columns;
        DrawText(coverage, layout, style, (float(column) + 0.5f) * float(cellWidth),
                 (float(row) + 0.5f) * float(cellHeight));
    }
    return Texture::FromPixels(coverage.width, coverage.height, Compose(coverage, style));
}

} // namespace mb
