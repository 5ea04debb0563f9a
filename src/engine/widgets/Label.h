#pragma once
#include "engine/widgets/EnumNames.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"

#include <optional>
#include <string>
#include <vector>

namespace mb {

enum class LabelAlignment { Automatic, Left, Center, Right };
// What a label does with text that does not fit its rectangle: shrink it, cut it, or grow.
enum class LabelOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

inline constexpr EnumName<LabelAlignment> LabelAlignmentNames[] = {{"automatic", LabelAlignment::Automatic},
                                                                   {"left", LabelAlignment::Left},
                                                                   {"center", LabelAlignment::Center},
                                                                   {"right", LabelAlignment::Right}};
inline constexpr EnumName<LabelOverflow> LabelOverflowNames[] = {
    {"shrink", LabelOverflow::ShrinkContent},
    {"clamp", LabelOverflow::ClampContent},
    {"resize", LabelOverflow::ResizeFreely},
    {"resizeHeight", LabelOverflow::ResizeHeight}};
MB_ENUM_CODEC(LabelAlignment, LabelAlignmentNames)
MB_ENUM_CODEC(LabelOverflow, LabelOverflowNames)

// Text on the canvas. It is shaped once per change of text or settings (never per frame), wrapped
// to its width, shrunk to fit unless told otherwise, and drawn with an optional rim. Markup and
// inline symbols are switched on per label; links in the markup answer a hit test. The text may be
// a key of the text table (key="..."), looked up when the label wakes, and again when it is shown
// after the language changed.
class Label : public Widget {
public:
    std::string text;
    std::string key;
    std::string font = "main";
    float fontSize = 32;
    bool bold = false;
    LabelAlignment alignment = LabelAlignment::Automatic;
    LabelOverflow overflow = LabelOverflow::ShrinkContent;
    Vec2 spacing{0, 0};
    int maxLines = 0;
    bool markup = true;
    bool symbols = false;
    // A rim of this share of the font size; the kit's cream labels use 0.12.
    float outline = 0;
    Color outlineColor{0.353f, 0.227f, 0.188f, 1};
    MB_FIELDS_OF(Label, Widget, MB_FIELD(text), MB_FIELD(key), MB_FIELD(font), MB_FIELD(fontSize),
                 MB_FIELD(bold), MB_FIELD(alignment), MB_FIELD(overflow), MB_FIELD(spacing),
                 MB_FIELD(maxLines), MB_FIELD(markup), MB_FIELD(symbols), MB_FIELD(outline),
                 MB_FIELD(outlineColor))

    void SetText(std::string value) { text = std::move(value); }
    const std::string& Text() const { return text; }
    // The text's size as drawn, in the label's units; shapes it now when it changed.
    Vec2 printedSize();
    // The size this text would take in this label, without changing it.
    Vec2 CalculatePrintedSize(const std::string& value);
    // The link under a canvas point, or empty.
    std::string GetUrlAtPosition(Vec2 point);
    // The font size after shrinking to fit.
    float FinalFontSize();
    // The text as laid out runs past the rectangle by more than the tolerance: taller, a line
    // wider, or a word cut between its letters. Lines a clamped label leaves out do not count.
    bool SpillsOut(float tolerance);
    // The box round each glyph's ink as drawn, in canvas units: what must stay uncovered for the
    // text to be read whole.
    std::vector<Rect> GlyphBoxes();

    void Fill(UiMesh& mesh, Vec4 clip, float alpha) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void LookUpKey();

    TextRequest Request(const std::string& value, float size) const;
    TextAlignment Align() const;
    // The layout keeps inside the rectangle, each word whole, every line shown.
    bool Fits(const TextLayout& layout) const;
    // Shapes the text when anything it depends on changed; a no-op otherwise.
    void Refresh();
    Vec2 Origin() const;

    // The text table's version the key was looked up in.
    int keyVersion_ = -1;
    std::optional<TextRequest> shaped_;
    LabelOverflow shapedOverflow_ = LabelOverflow::ShrinkContent;
    float shapedHeight_ = 0;
    TextLayout layout_;
    float finalSize_ = 0;
};

} // namespace mb
