/*
 * Turns a text request into placed glyphs, symbol sprites and link boxes, through a builder that
 * lives for one call. Reading the markup gives a flat list of characters, and the later steps keep
 * levels, faces and advances indexed by position in it. Lines are broken on advances measured over
 * the whole text; then the characters of a line are put in visual order, shaped again and given
 * pen positions. Alignment comes last, once the widths of the placed lines are known. The steps
 * must run in this order, because they read what earlier ones stored.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/core/Utf.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Symbols.h"

#include <algorithm>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

namespace mb {
namespace {

// Stands in for a whole symbol word, so that a symbol is one character when lines are broken and
// ordered. A letter with this same code is told apart by its symbol being -1.
constexpr char32_t ObjectReplacement = 0xFFFC;
constexpr float ShiftedScale = 0.7f;
constexpr float RaisedBy = 0.35f;
constexpr float LoweredBy = 0.15f;
// A symbol stands this tall beside letters of the size, and keeps a little air on each side.
constexpr float SymbolHeight = 1.15f;
constexpr float SymbolGap = 0.06f;

long buildCount = 0;

struct Char {
    char32_t c;
    int style;
    int symbol; // -1: a letter
};

// A stretch of characters, end excluded, with one face, style and level, so it can be shaped in
// one call. A symbol is a piece by itself.
struct Piece {
    size_t start, end;
    int face;
    int style;
    int level;
};

// Characters for which Faces passes on the face of the letter before them: marks, joiners, blanks
// and punctuation. A mark given another face than its letter would land in another piece and be
// shaped apart from it.
bool IsMarkLike(char32_t c) {
    int8_t type = u_charType(UChar32(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK ||
           c == 0x200C || c == 0x200D || u_isUWhiteSpace(UChar32(c)) || type == U_OTHER_PUNCTUATION;
}

bool IsBlank(char32_t c) {
    return c == '\n' || c == '\r' || u_isUWhiteSpace(UChar32(c));
}

class Builder {
public:
    // Holds a reference, so the request must outlive the builder.
    explicit Builder(const TextRequest& r) : req_(r) {}

    TextLayout Run() {
        Read();
        // Empty text has no lines: Finish then gives zero lines and a size of zero.
        if (chars_.empty()) return Finish();
        Levels();
        Faces();
        Measure();
        BreakLines();
        for (size_t i = 0; i < lines_.size(); ++i)
            PlaceLine(lines_[i].first, lines_[i].second, int(i));
        return Finish();
    }

private:
    const TextRequest& req_;
    Markup markup_;
    std::vector<TextStyle> styles_;
    std::vector<const Symbols::Entry*> symbolEntries_;
    std::vector<Char> chars_;
    std::u32string text_;
    std::vector<int> levels_, faces_;
    std::vector<float> advance_;
    std::vector<std::pair<size_t, size_t>> lines_;
    TextLayout out_;
    float maxLineWidth_ = 0;
    std::vector<float> lineWidths_;

    float SizeOf(int style) const {
        return req_.size * (styles_[size_t(style)].shift != 0 ? ShiftedScale : 1);
    }
    // At size 40 this is 40 * (1.15 + 0.12) = 50.8: a square of 46 with 2.4 of air on both sides.
    float SymbolWidth(int style) const { return SizeOf(style) * (SymbolHeight + 2 * SymbolGap); }

    void Read() {
        std::u32string raw = Utf8ToCodepoints(req_.text);
        for (char32_t& c : raw)
            c = UnpositionThaiMark(c);
        markup_ = Markup::Parse(raw, req_.markup);
        out_.links = markup_.links;
        for (const TextRun& run : markup_.runs) {
            int style = int(styles_.size());
            styles_.push_back(run.style);
            for (size_t i = 0; i < run.text.size();) {
                const Symbols::Entry* entry = nullptr;
                // Matching sees one run at a time, so the edge of a run counts as the edge of a
                // word.
                size_t length = req_.symbols ? Symbols::Match(run.text, i, &entry) : 0;
                if (length > 0) {
                    chars_.push_back({ObjectReplacement, style, int(symbolEntries_.size())});
                    symbolEntries_.push_back(entry);
                    i += length;
                } else {
                    chars_.push_back({run.text[i], style, -1});
                    ++i;
                }
            }
        }
        for (const Char& c : chars_)
            text_ += c.c;
    }

    // Bidirectional levels per character, from ICU's reading of the paragraph.
    void Levels() {
        // ICU works in UTF-16, where a character above U+FFFF takes two units. The owner list
        // names the character a unit belongs to: for three characters with such a one in the
        // middle it holds 0, 1, 1, 2.
        std::u16string utf16;
        std::vector<size_t> owner;
        for (size_t i = 0; i < text_.size(); ++i) {
            std::string one;
            AppendUtf8(one, text_[i]);
            std::u16string units = Utf8ToUtf16(one);
            utf16 += units;
            owner.insert(owner.end(), units.size(), i);
        }
        // These zeros stay if ICU fails, and the text is then laid out left to right.
        levels_.assign(text_.size(), 0);
        UErrorCode status = U_ZERO_ERROR;
        UBiDi* bidi = ubidi_openSized(int32_t(utf16.size()), 0, &status);
        // The first strongly directional character of a paragraph sets its base direction; without
        // one it is left to right.
        ubidi_setPara(bidi, reinterpret_cast<const UChar*>(utf16.data()), int32_t(utf16.size()),
                      UBIDI_DEFAULT_LTR, nullptr, &status);
        if (U_SUCCESS(status)) {
            const UBiDiLevel* levels = ubidi_getLevels(bidi, &status);
            if (U_SUCCESS(status))
                for (size_t u = 0; u < utf16.size(); ++u)
                    levels_[owner[u]] = levels[u];
        }
        ubidi_close(bidi);
        // Kept for BreakLines, which therefore sees the characters as read, before Faces puts
        // replacement marks into text_.
        utf16_ = std::move(utf16);
        owner_ = std::move(owner);
    }
    std::u16string utf16_;
    std::vector<size_t> owner_;

    void Faces() {
        faces_.assign(text_.size(), -1);
        int previous = -1;
        for (size_t i = 0; i < text_.size(); ++i) {
            // A symbol keeps face -1 and leaves the previous face alone, so a comma after it still
            // goes by the letter before it.
            if (chars_[i].symbol >= 0) continue;
            int face = Fonts::FaceFor(req_.slot, text_[i], IsMarkLike(text_[i]) ? previous : -1);
            // A character no installed face has is drawn as the replacement mark of the main face;
            // a line break is laid out with the space's face and trimmed from its line, never drawn.
            if (face < 0 && IsBlank(text_[i])) {
                face = Fonts::FaceFor(req_.slot, ' ');
            } else if (face < 0) {
                text_[i] = 0xFFFD;
                face = Fonts::FaceFor(req_.slot, text_[i]);
            }
            faces_[i] = face;
            previous = face;
        }
    }

    std::vector<Piece> Pieces(size_t start, size_t end) const {
        std::vector<Piece> pieces;
        for (size_t i = start; i < end; ++i) {
            bool symbol = chars_[i].symbol >= 0;
            // Styles are compared by index, and a run has its own index, so two runs with equal
            // formatting still make two pieces. The last condition keeps a letter from joining a
            // symbol's piece.
            if (!pieces.empty() && !symbol && pieces.back().face == faces_[i] &&
                pieces.back().style == chars_[i].style && pieces.back().level == levels_[i] &&
                chars_[pieces.back().start].symbol < 0) {
                pieces.back().end = i + 1;
                continue;
            }
            pieces.push_back({i, i + 1, faces_[i], chars_[i].style, levels_[i]});
        }
        return pieces;
    }

    // Each character's advance, for breaking lines.
    void Measure() {
        advance_.assign(text_.size(), 0);
        for (const Piece& p : Pieces(0, text_.size())) {
            if (chars_[p.start].symbol >= 0) {
                advance_[p.start] = SymbolWidth(p.style) + req_.spacingX;
                continue;
            }
            std::vector<ShapedGlyph> glyphs;
            Fonts::Shape(p.face, text_, p.start, p.end, p.level % 2 == 1, glyphs);
            float size = SizeOf(p.style);
            // A glyph's advance goes to the character its cluster names: when two characters form
            // one ligature, the first gets the width and the second 0. Spacing is added per glyph,
            // as in PlaceLine, so both count it alike.
            for (const ShapedGlyph& g : glyphs)
                advance_[std::min<size_t>(g.cluster, text_.size() - 1)] += g.advance * size + req_.spacingX;
        }
    }

    // With trimBlanks the blanks at the end of the stretch are left out, which tells whether its
    // visible part fits.
    float Width(size_t start, size_t end, bool trimBlanks) const {
        if (trimBlanks)
            while (end > start && IsBlank(text_[end - 1]))
                --end;
        float w = 0;
        for (size_t i = start; i < end; ++i)
            w += advance_[i];
        return w;
    }

    void BreakLines() {
        std::vector<std::pair<size_t, bool>> breaks; // end of a segment, and whether it must break
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* it = ubrk_open(UBRK_LINE, "", reinterpret_cast<const UChar*>(utf16_.data()),
                                       int32_t(utf16_.size()), &status);
        if (U_SUCCESS(status)) {
            ubrk_first(it);
            for (int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) {
                // The break at the end of the text has no unit of its own, so it maps to the
                // text's length.
                size_t end = size_t(b) < owner_.size() ? owner_[size_t(b)] : text_.size();
                bool hard = ubrk_getRuleStatus(it) >= UBRK_LINE_HARD;
                breaks.push_back({end, hard});
            }
            ubrk_close(it);
        } else {
            // One segment for the whole text; the loop below can still cut it between characters.
            breaks.push_back({text_.size(), false});
        }
        size_t lineStart = 0, segmentStart = 0;
        // The first line that ends inside a word.
        size_t firstCut = SIZE_MAX;
        float width = 0;
        auto emit = [&](size_t end) {
            lines_.push_back({lineStart, end});
            lineStart = end;
            width = 0;
        };
        for (auto [end, hard] : breaks) {
            if (end <= segmentStart) continue;
            float segment = Width(segmentStart, end, true);
            // The segment is measured without its trailing blank, while the width so far includes
            // the blanks between words. With a limit of 85 and words of 40 followed by blanks of
            // 5, the second word gives 45 + 40 = 85 and stays, and the third gives 90 + 40 and
            // starts a new line.
            if (req_.maxWidth > 0 && lineStart < segmentStart && width + segment > req_.maxWidth)
                emit(segmentStart);
            // A word longer than the line is cut between its characters.
            if (req_.maxWidth > 0 && segment > req_.maxWidth) {
                // Ten characters of 25 with a limit of 100 make lines of 4, 4 and 2, and the next
                // segment goes on from a width of 50. A line takes at least one character even if
                // that is too wide, so the loop moves on; a blank does not start a line here.
                for (size_t i = segmentStart; i < end; ++i) {
                    if (lineStart < i && width + advance_[i] > req_.maxWidth && !IsBlank(text_[i])) {
                        emit(i);
                        firstCut = std::min(firstCut, lines_.size() - 1);
                    }
                    width += advance_[i];
                }
            } else {
                width += Width(segmentStart, end, false);
            }
            segmentStart = end;
            // A line break that ends the text opens no further line: "a" and a newline make one
            // line.
            if (hard && end < text_.size()) emit(end);
        }
        if (lineStart < text_.size() || lines_.empty()) emit(text_.size());
        if (req_.maxLines > 0 && int(lines_.size()) > req_.maxLines) {
            lines_.resize(size_t(req_.maxLines));
            out_.truncated = true;
        }
        // Compared after the lines are limited, so a cut in a dropped line does not count.
        out_.cutWord = firstCut < lines_.size();
    }

    // Measured on the face of 'A', so a character from another face does not move the baseline or
    // change the line height.
    float Ascent() const { return Fonts::Ascender(Fonts::FaceFor(req_.slot, 'A')); }
    float Descent() const { return Fonts::Descender(Fonts::FaceFor(req_.slot, 'A')); }
    float LineHeight() const { return TextLayout::LineHeight(req_); }

    void PlaceLine(size_t start, size_t end, int line) {
        // Trimmed in reading order, before the pieces are reordered, so that the blanks do not
        // widen the line and spoil its alignment.
        while (end > start && IsBlank(text_[end - 1]))
            --end;
        std::vector<Piece> pieces = Pieces(start, end);
        // Visual order: from the highest level down to the lowest odd one, reverse every stretch
        // of pieces at or above it.
        int highest = 0, lowestOdd = 255;
        // With no odd level the lowest stays 255, and the loop below reverses nothing.
        for (const Piece& p : pieces) {
            highest = std::max(highest, p.level);
            if (p.level % 2 == 1) lowestOdd = std::min(lowestOdd, p.level);
        }
        // Pieces A B C D E at levels 0 1 2 1 0: level 2 reverses C alone, level 1 reverses B C D,
        // and the line reads A D C B E.
        for (int level = highest; level >= lowestOdd && level > 0; --level)
            for (size_t i = 0; i < pieces.size();) {
                if (pieces[i].level < level) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < pieces.size() && pieces[j].level >= level)
                    ++j;
                std::reverse(pieces.begin() + long(i), pieces.begin() + long(j));
                i = j;
            }
        // The block's top is at 0 and y grows upward. With an ascent of 40 units and a line height
        // of 50, the baselines lie at -40, -90 and -140.
        float baseline = -Ascent() * req_.size - float(line) * LineHeight();
        size_t firstGlyph = out_.glyphs.size(), firstSymbol = out_.symbols.size(),
               firstBox = out_.linkBoxes.size();
        float pen = 0;
        for (const Piece& p : pieces) {
            const TextStyle& style = styles_[size_t(p.style)];
            float size = SizeOf(p.style);
            // The offset follows the full size, not the reduced one: at size 40 raised text is
            // drawn at 28 and lifted by 14, lowered text drops by 6.
            float y = baseline + (style.shift > 0   ? RaisedBy * req_.size
                                  : style.shift < 0 ? -LoweredBy * req_.size
                                                    : 0);
            float pieceStart = pen;
            if (chars_[p.start].symbol >= 0) {
                const Symbols::Entry* entry = symbolEntries_[size_t(chars_[p.start].symbol)];
                float h = size * SymbolHeight;
                // The square's bottom sits at the descender depth of its own size, not on the
                // baseline.
                out_.symbols.push_back({entry->atlas,
                                        entry->sprite,
                                        {pen + size * SymbolGap, y + Descent() * size, h, h},
                                        style.color.has_value(),
                                        style.color.value_or(Color::White())});
                pen += SymbolWidth(p.style) + req_.spacingX;
            } else {
                std::vector<ShapedGlyph> glyphs;
                Fonts::Shape(p.face, text_, p.start, p.end, p.level % 2 == 1, glyphs);
                for (const ShapedGlyph& g : glyphs) {
                    TextLayout::Glyph placed;
                    placed.face = p.face;
                    placed.glyph = g.glyph;
                    placed.pen = {pen + g.offsetX * size, y + g.offsetY * size};
                    placed.size = size;
                    placed.bold = req_.bold || style.bold;
                    placed.hasColor = style.color.has_value();
                    placed.color = style.color.value_or(Color::White());
                    placed.ignoreTint = style.ignoreTint;
                    placed.link = style.link;
                    out_.glyphs.push_back(placed);
                    pen += g.advance * size + req_.spacingX;
                }
            }
            // One box a piece, so a link that changes face or style or runs over two lines has
            // several boxes with the same link number.
            if (style.link >= 0)
                out_.linkBoxes.push_back(
                    {style.link,
                     {pieceStart, y + Descent() * size, pen - pieceStart, (Ascent() - Descent()) * size}});
        }
        lineWidths_.push_back(pen);
        // Marks where the line's output begins; the next line's entry, or the end of the lists,
        // closes it. Finish relies on lines being placed in order.
        lineGlyphs_.push_back({firstGlyph, firstSymbol, firstBox});
        maxLineWidth_ = std::max(maxLineWidth_, pen);
    }
    struct LineSpan {
        size_t glyph, symbol, box;
    };
    std::vector<LineSpan> lineGlyphs_;

    TextLayout Finish() {
        // Without a limit the widest line sets the width, so alignment needs all lines placed
        // first.
        float blockWidth = req_.maxWidth > 0 ? req_.maxWidth : maxLineWidth_;
        float share = req_.alignment == TextAlignment::Center  ? 0.5f
                      : req_.alignment == TextAlignment::Right ? 1
                                                               : 0;
        for (size_t line = 0; line < lineGlyphs_.size(); ++line) {
            // In a block of 200, a line of 120 moves by 40 when centred and by 80 when set right.
            // Glyphs, symbols and link boxes must move by the same amount to stay together.
            float shift = (blockWidth - lineWidths_[line]) * share;
            size_t glyphEnd =
                line + 1 < lineGlyphs_.size() ? lineGlyphs_[line + 1].glyph : out_.glyphs.size();
            size_t symbolEnd =
                line + 1 < lineGlyphs_.size() ? lineGlyphs_[line + 1].symbol : out_.symbols.size();
            size_t boxEnd = line + 1 < lineGlyphs_.size() ? lineGlyphs_[line + 1].box : out_.linkBoxes.size();
            for (size_t i = lineGlyphs_[line].glyph; i < glyphEnd; ++i)
                out_.glyphs[i].pen.x += shift;
            for (size_t i = lineGlyphs_[line].symbol; i < symbolEnd; ++i)
                out_.symbols[i].rect.x += shift;
            for (size_t i = lineGlyphs_[line].box; i < boxEnd; ++i)
                out_.linkBoxes[i].rect.x += shift;
        }
        out_.lines = int(lineGlyphs_.size());
        // The spacing lies between lines, so the last one's is taken off: three lines of 60 with
        // 10 of spacing in them are 170 high.
        float height = out_.lines > 0 ? float(out_.lines) * LineHeight() - req_.spacingY : 0;
        out_.size = {chars_.empty() ? 0 : blockWidth, height};
        out_.widest = maxLineWidth_;
        // The result is moved out, so a builder is good for one Run.
        return std::move(out_);
    }
};

} // namespace

TextLayout TextLayout::Build(const TextRequest& request) {
    ++buildCount;
    return Builder(request).Run();
}

// Needs no layout, so a caller can ask for it without building, and it does not add to the build
// count.
float TextLayout::LineHeight(const TextRequest& request) {
    int face = Fonts::FaceFor(request.slot, 'A');
    return (Fonts::Ascender(face) - Fonts::Descender(face)) * request.size + request.spacingY;
}

long TextLayout::BuildCount() {
    return buildCount;
}

} // namespace mb
