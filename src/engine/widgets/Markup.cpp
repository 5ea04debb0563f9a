/*
 * Splits tagged text into runs of one style and gathers the link ids beside them. The reader tries
 * each bracketed piece as a tag; an accepted one changes the counters, colour stack or link, from
 * which the style of the following characters is set, and a refused one is read on as text. A
 * separate function maps single Thai code points and shares no state with the reader.
 */
#include "engine/widgets/Markup.h"

#include "engine/core/Utf.h"

namespace mb {
namespace {

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
}

// Reads two digits a byte, and alpha stays 255 when left out: ff8000 gives 255, 128, 0, 255. The
// length test also keeps i + 1 inside the tag.
std::optional<Color> HexColor(std::u32string_view tag) {
    if (tag.size() != 6 && tag.size() != 8) return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < tag.size(); i += 2) {
        int hi = HexDigit(tag[i]), lo = HexDigit(tag[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

class Reader {
public:
    Markup out;

    void Read(std::u32string_view text) {
        for (size_t i = 0; i < text.size();) {
            if (text[i] == U'[') {
                size_t close = text.find(U']', i + 1);
                if (close != std::u32string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Only the bracket itself is taken as text, so a real tag further on is still found:
            // in "[x[b]" the piece "x[b" is refused, "[x" is kept as text and "[b]" then turns
            // bold on.
            Add(text[i]);
            ++i;
        }
    }

private:
    TextStyle style_;
    std::vector<Color> colors_;
    // Depths rather than flags, so that after [b][b] one [/b] leaves the text bold.
    int bold_ = 0, sup_ = 0, sub_ = 0, ignore_ = 0;
    bool inLink_ = false;

    void Add(char32_t c) {
        // A run starts only when a character arrives in another style, so no run is empty and
        // "a[b][/b]c" stays a single run.
        if (out.runs.empty() || !(out.runs.back().style == style_)) out.runs.push_back({{}, style_});
        out.runs.back().text += c;
    }

    void Restyle() {
        style_.bold = bold_ > 0;
        // Raised wins while both sup and sub are open. The link is not derived here; Tag sets it
        // directly.
        style_.shift = sup_ > 0 ? 1 : sub_ > 0 ? -1 : 0;
        style_.ignoreTint = ignore_ > 0;
        style_.color = colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
    }

    // Opens or closes a counted tag; a closing tag with nothing open is not a tag.
    static bool Count(int& depth, bool closing) {
        if (!closing) {
            ++depth;
            return true;
        }
        if (depth == 0) return false;
        --depth;
        return true;
    }

    // A refused tag must leave the state as it was, because Read then shows it as written.
    bool Tag(std::u32string_view tag) {
        bool closing = !tag.empty() && tag[0] == U'/';
        std::u32string_view name = closing ? tag.substr(1) : tag;
        bool known = true;
        if (name == U"b")
            known = Count(bold_, closing);
        else if (name == U"sup")
            known = Count(sup_, closing);
        else if (name == U"sub")
            known = Count(sub_, closing);
        else if (name == U"c")
            known = Count(ignore_, closing);
        else if (!closing && tag == U"-") {
            if (colors_.empty()) return false;
            colors_.pop_back();
        } else if (name == U"url") {
            if (!closing || !inLink_) return false;
            inLink_ = false;
            style_.link = -1;
        } else if (!closing && tag.substr(0, 4) == U"url=") {
            // Links do not nest: a second opening tag stays text until the first link is closed.
            if (inLink_) return false;
            inLink_ = true;
            // Taken before the push, so the size is the index the new id will get.
            style_.link = int(out.links.size());
            out.links.push_back(CodepointsToUtf8(tag.substr(4)));
        } else if (auto color = closing ? std::nullopt : HexColor(tag)) {
            colors_.push_back(*color);
        } else {
            known = false;
        }
        if (known) Restyle();
        return known;
    }
};

} // namespace

Markup Markup::Parse(std::u32string_view text, bool tags) {
    Reader reader;
    if (tags) {
        reader.Read(text);
    } else if (!text.empty()) {
        // With tags off, the brackets stay in one run of the default style; empty text gives no
        // runs.
        reader.out.runs.push_back({std::u32string(text), {}});
    }
    // The result is a member of the reader, so without the move it would be copied.
    return std::move(reader.out);
}

std::u32string Markup::Plain() const {
    std::u32string plain;
    for (const TextRun& run : runs)
        plain += run.text;
    return plain;
}

char32_t UnpositionThaiMark(char32_t c) {
    // This bound also closes the open-ended test for lower vowels below, where F718 to F71A become
    // 0E38 to 0E3A.
    if (c < 0xF700 || c > 0xF71A) return c;
    // Positioned variants: tone marks shifted (F705-F709 and F70A-F70E, F713-F717), upper vowels
    // for tall letters (F701-F704, F710-F712), lower vowels (F718-F71A) and the two cut letters.
    if (c >= 0xF705 && c <= 0xF709) return c - 0xF705 + 0x0E48;
    // Each block of tone marks keeps the order of the plain ones, so the offset carries over: F70B
    // is one past F70A and becomes 0E49.
    if (c >= 0xF70A && c <= 0xF70E) return c - 0xF70A + 0x0E48;
    if (c >= 0xF713 && c <= 0xF717) return c - 0xF713 + 0x0E48;
    if (c >= 0xF718) return c - 0xF718 + 0x0E38;
    switch (c) {
    case 0xF700:
        return 0x0E10;
    case 0xF701:
        return 0x0E34;
    case 0xF702:
        return 0x0E35;
    case 0xF703:
        return 0x0E36;
    case 0xF704:
        return 0x0E37;
    case 0xF70F:
        return 0x0E0D;
    case 0xF710:
        return 0x0E31;
    case 0xF711:
        return 0x0E4D;
    case 0xF712:
        return 0x0E47;
    default:
        return c;
    }
}

} // namespace mb
