/*
 * Keeps a shaped layout of the label's text and turns it into textured quads for the canvas mesh.
 * Refresh is the gate: the measuring, hit-testing and drawing methods call it before they read the
 * layout, and it shapes again only when the request built from the label's fields differs from the
 * last one. Origin reads the same layout, so it has to come after Refresh. Glyph boxes and drawn
 * quads both go through Place, so what is measured matches what is drawn.
 */
#include "engine/widgets/Label.h"

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/GlyphCache.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/StrokeWeight.h"
#include "engine/widgets/TextTable.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mb {
namespace {

const RegisterComponent<Label, Widget> registration("Label");

// Shrinking to fit stops at this share of the size.
constexpr float SmallestShare = 0.3f;
// Eight halvings narrow the range by 256: at font size 32 it runs from 9.6 to 32, so the result
// lies within about 0.09 of the largest size that fits.
constexpr int ShrinkSteps = 8;
// Text fits its rectangle within this much (rounding in the shaper's advances).
constexpr float FitSlack = 0.5f;

// Where a glyph's picture lies in its label's units, drawn at that many pixels a unit with that rim
// in pixels; nothing when the glyph has no ink (a space).
struct PlacedGlyph {
    GlyphCache::Entry entry;
    Rect box;
};
// The picture is made at a whole number of pixels and measured back into units by 1 / ppu: size 32
// at 1.5 pixels a unit asks for 48 pixels. Boldness and rim enter the key as whole 64ths of a
// pixel, so sizes that differ by less can share a cache entry. With y upwards, y1 is the top edge,
// and the rectangle starts at the bottom one.
std::optional<PlacedGlyph> Place(const TextLayout::Glyph& g, Vec2 origin, float ppu, float rim) {
    int pixelSize = std::max(1, int(std::lround(g.size * ppu)));
    float embolden = EmboldenShare(g.bold) * g.size * ppu;
    GlyphCache::Key key{g.face, g.glyph, pixelSize, int(embolden * 64), int(rim * 64)};
    GlyphCache::Entry e = GlyphCache::Get(key);
    if (e.width == 0 || e.height == 0) return std::nullopt;
    float unit = 1.0f / ppu;
    Vec2 pen = origin + g.pen;
    float x0 = pen.x + float(e.left) * unit, y1 = pen.y + float(e.top) * unit;
    float w = float(e.width) * unit, h = float(e.height) * unit;
    return PlacedGlyph{e, {x0, y1 - h, w, h}};
}

} // namespace

void Label::Awake() {
    LookUpKey();
    // Only reported: Request falls back to the main slot, so the label still shows its text.
    if (Fonts::SlotNamed(font) < 0) Faults::Report("font", transform().Path(), "no font slot '" + font + "'");
}

void Label::OnEnable() {
    if (keyVersion_ != TextTable::Version()) LookUpKey();
}

void Label::LookUpKey() {
    if (key.empty()) return;
    // Replaces whatever SetText put there, so a label with a key loses such text when it is looked
    // up again.
    text = TextTable::Get(key);
    keyVersion_ = TextTable::Version();
}

TextAlignment Label::Align() const {
    switch (alignment) {
    case LabelAlignment::Left:
        return TextAlignment::Left;
    case LabelAlignment::Right:
        return TextAlignment::Right;
    case LabelAlignment::Center:
        return TextAlignment::Center;
    default:
        // Automatic follows the pivot: 0 gives left, 0.5 centre, 1 right, and exactly 0.25 or 0.75
        // still centre.
        return pivot.x < 0.25f   ? TextAlignment::Left
               : pivot.x > 0.75f ? TextAlignment::Right
                                 : TextAlignment::Center;
    }
}

TextRequest Label::Request(const std::string& value, float size) const {
    TextRequest r;
    r.text = value;
    r.slot = std::max(Fonts::SlotNamed(font), Fonts::MainSlot);
    r.size = size;
    r.bold = bold;
    r.markup = markup;
    r.symbols = symbols;
    // A label that resizes freely leaves its width out, because Refresh sets that width from the
    // layout and would otherwise change its own request.
    r.maxWidth = overflow == LabelOverflow::ResizeFreely ? 0 : width;
    r.maxLines = maxLines;
    // Cut text keeps the lines that fit the rectangle.
    if (overflow == LabelOverflow::ClampContent) {
        // At least one line stays, however low the rectangle. A maxLines of 0 sets no limit of its
        // own; otherwise the smaller count wins.
        int fitting = std::max(1, int((height + spacing.y) / TextLayout::LineHeight(r)));
        r.maxLines = maxLines > 0 ? std::min(maxLines, fitting) : fitting;
    }
    r.alignment = Align();
    r.spacingX = spacing.x;
    r.spacingY = spacing.y;
    return r;
}

bool Label::Fits(const TextLayout& layout) const {
    // A width of zero or less sets no limit. Truncation counts as a misfit, so a label with
    // maxLines shrinks until all its lines are kept.
    bool fitsWidth = width <= 0 || layout.widest <= width + FitSlack;
    return layout.size.y <= height + FitSlack && fitsWidth && !layout.truncated && !layout.cutWord;
}

void Label::Refresh() {
    TextRequest wanted = Request(text, fontSize);
    // Overflow is compared apart from the request, since shrinking and resizing the height can ask
    // for the same one. Height matters by itself only to shrinking; clamping already carries it in
    // maxLines.
    if (shaped_ && *shaped_ == wanted && shapedOverflow_ == overflow &&
        (overflow != LabelOverflow::ShrinkContent || shapedHeight_ == height))
        return;
    shaped_ = wanted;
    shapedOverflow_ = overflow;
    shapedHeight_ = height;
    layout_ = TextLayout::Build(wanted);
    finalSize_ = fontSize;
    if (overflow == LabelOverflow::ShrinkContent && !Fits(layout_)) {
        // The largest size that fits, found by halving the range.
        float low = fontSize * SmallestShare, high = fontSize;
        // The smallest size is taken without a test, so text that fits at no size is still drawn
        // at 0.3 of the font size and may spill out.
        TextLayout best = TextLayout::Build(Request(text, low));
        for (int i = 0; i < ShrinkSteps; ++i) {
            // High is always a size that failed. From 9.6 to 32 the first trial is 20.8; if it
            // fits, the next is 26.4. Low and best move together, so finalSize_ belongs to the
            // layout kept.
            float mid = (low + high) * 0.5f;
            TextLayout trial = TextLayout::Build(Request(text, mid));
            if (Fits(trial)) {
                low = mid;
                best = std::move(trial);
            } else {
                high = mid;
            }
        }
        layout_ = std::move(best);
        finalSize_ = low;
    }
    // Neither resize triggers another shaping: the first mode's request leaves out the width, and
    // the second keeps the width and leaves out the height.
    if (overflow == LabelOverflow::ResizeFreely) SetSize(layout_.size.x, layout_.size.y);
    if (overflow == LabelOverflow::ResizeHeight) SetSize(width, layout_.size.y);
}

Vec2 Label::printedSize() {
    Refresh();
    return layout_.size;
}

float Label::FinalFontSize() {
    Refresh();
    return finalSize_;
}

bool Label::SpillsOut(float tolerance) {
    if (overflow == LabelOverflow::ResizeFreely) return false;
    Refresh();
    bool taller = overflow != LabelOverflow::ResizeHeight && layout_.size.y > height + tolerance;
    bool wider = width > 0 && layout_.widest > width + tolerance;
    // A cut word counts whatever the tolerance.
    return taller || wider || layout_.cutWord;
}

std::vector<Rect> Label::GlyphBoxes() {
    Refresh();
    std::vector<Rect> boxes;
    const Vec2 origin = Origin();
    // The floor keeps ppu above zero for a label scaled to nothing, as Place divides by it. Fill
    // uses the same formula, and the two must stay alike for the boxes to match the quads.
    const float ppu = Canvas::PixelsPerUnit() * std::max(std::abs(transform().lossyScale().y), 1e-3f);
    for (const auto& g : layout_.glyphs) {
        std::optional<PlacedGlyph> placed = Place(g, origin, ppu, 0);
        if (!placed) continue;
        Vec2 corners[4];
        CornersOf(transform(), placed->box, corners);
        // The lowest and highest corners give an upright box even when the label is rotated.
        Vec2 low = corners[0], high = corners[0];
        for (const Vec2& c : corners) {
            low = glm::min(low, c);
            high = glm::max(high, c);
        }
        boxes.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
    return boxes;
}

Vec2 Label::CalculatePrintedSize(const std::string& value) {
    // Measured at the full font size, without the search for a smaller one, and the kept layout is
    // left alone.
    return TextLayout::Build(Request(value, fontSize)).size;
}

// The block's top left in the label's units: the block sits in the rectangle as the pivot says.
Vec2 Label::Origin() const {
    Rect r = LocalRect();
    float blockWidth = layout_.size.x;
    float x = r.x;
    // A block of 120 centred in a width of 200 starts 40 in. A block wider than a fixed rectangle
    // starts at its left edge, whatever the alignment.
    if (overflow == LabelOverflow::ResizeFreely || blockWidth < r.width) {
        float share = Align() == TextAlignment::Center ? 0.5f : Align() == TextAlignment::Right ? 1.0f : 0.0f;
        x = r.x + (r.width - blockWidth) * share;
    }
    // With 40 units free, pivot.y 1 puts the block at the top, 0.5 puts it 20 lower and 0 at the
    // bottom. When the text is too tall, free is negative and the overhang is shared out by the
    // same rule.
    float free = r.height - layout_.size.y;
    float top = r.yMax() - free * (1 - pivot.y);
    return {x, top};
}

std::string Label::GetUrlAtPosition(Vec2 point) {
    Refresh();
    Vec3 local = transform().InverseTransformPoint(Vec3(point, 0));
    // Link boxes are measured from the block's origin, so the point is brought there too.
    Vec2 p = Vec2(local.x, local.y) - Origin();
    for (const auto& box : layout_.linkBoxes)
        if (box.rect.Contains(p) && box.link >= 0 && box.link < int(layout_.links.size()))
            return layout_.links[size_t(box.link)];
    return {};
}

void Label::Fill(UiMesh& mesh, Vec4 clip, float alpha) {
    Refresh();
    if (layout_.glyphs.empty() && layout_.symbols.empty()) return;
    Vec2 origin = Origin();
    float scale = std::abs(transform().lossyScale().y);
    float ppu = Canvas::PixelsPerUnit() * std::max(scale, 1e-3f);
    const UiTexture* glyphs = GlyphCache::Texture();
    auto emit = [&](const TextLayout::Glyph& g, float rim, Color c) {
        std::optional<PlacedGlyph> placed = Place(g, origin, ppu, rim);
        if (!placed) return;
        Vec2 corners[4];
        CornersOf(transform(), placed->box, corners);
        mesh.AddQuad(corners, placed->entry.uv, c, glyphs, UiEffect::Glyph, clip);
    };
    auto tinted = [&](const TextLayout::Glyph& g) {
        Color c = g.hasColor ? (g.ignoreTint ? g.color : g.color * color) : color;
        // Opacity comes from the alpha passed in and the markup's colour; the alpha of the label's
        // own colour is overwritten here.
        c.a = (g.hasColor ? g.color.a : 1) * alpha;
        return c;
    };
    // All rims go into the mesh before the first face, so that no rim covers the letter beside it.
    // A rim of 0.12 at size 32 and 1.5 pixels a unit is 5.76 pixels.
    if (outline > 0) {
        Color rim = outlineColor;
        rim.a *= alpha;
        for (const auto& g : layout_.glyphs)
            emit(g, outline * g.size * ppu, rim);
    }
    for (const auto& g : layout_.glyphs)
        emit(g, 0, tinted(g));
    for (const auto& s : layout_.symbols) {
        SpriteAtlas* atlas = SpriteAtlas::Get(s.atlas);
        const SpriteInfo* info = atlas ? atlas->Find(s.sprite) : nullptr;
        // An unknown symbol draws nothing, but its place in the line stays empty.
        if (!info) continue;
        Rect r = s.rect;
        r.x += origin.x;
        r.y += origin.y;
        // Keep the sprite's own proportions inside the square the layout kept for it.
        float aspect = info->size.y > 0 ? info->size.x / info->size.y : 1;
        float w = r.height * aspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
        Vec2 corners[4];
        CornersOf(transform(), r, corners);
        // Symbols take a colour from the markup only, never the label's tint.
        Color c = s.hasColor ? s.color : Color::White();
        c.a *= alpha;
        mesh.AddQuad(corners, info->uv, c, atlas->Texture(), UiEffect::Normal, clip);
    }
}

} // namespace mb
