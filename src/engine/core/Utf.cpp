/*
 * Converts between UTF-8, UTF-16 and code points. UTF-8 comes in through Decode, which moves the
 * caller's index past what it read, and goes out through AppendUtf8. Surrogate pairs are split and
 * joined in the two UTF-16 loops. Bad input turns into U+FFFD, so the converters have no failure
 * result.
 */
#include "engine/core/Utf.h"

namespace mb {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at text[i], advancing i; bad sequences give U+FFFD and skip one byte.
char32_t Decode(std::string_view text, size_t& i) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte (0x80
    // to 0xBF) or a lead of 0xF8 and above.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + size_t(length) > text.size()) {
        ++i;
        return Replacement;
    }
    char32_t cp = length == 1   ? lead
                  : length == 2 ? (lead & 0x1F)
                  : length == 3 ? (lead & 0x0F)
                                : (lead & 0x07);
    for (int k = 1; k < length; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + size_t(k)]);
        // Only the lead is skipped, so the byte that broke the sequence is read again as a
        // possible lead of its own.
        if ((next >> 6) != 0x2) {
            ++i;
            return Replacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past Unicode's end: C0 80 decodes to 0, below
    // the two-byte minimum of 0x80.
    if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return Replacement;
    }
    i += size_t(length);
    return cp;
}

} // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::u32string Utf8ToCodepoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        out += Decode(text, i);
    return out;
}

std::string CodepointsToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
        AppendUtf8(out, cp);
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = Decode(text, i);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose top ten bits give D83D and low ten bits DE00.
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // The reverse: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without
            // its partner goes to the other branch, where AppendUtf8 replaces it.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t before = i;
        char32_t cp = Decode(text, i);
        // U+FFFD may also be written properly in the text, so it counts as an error only when the
        // bytes read are not its own three-byte encoding.
        if (cp == Replacement && !(i - before == 3 && text.substr(before, 3) == "\xEF\xBF\xBD")) return false;
    }
    return true;
}

size_t Utf16Length(std::string_view text) {
    return Utf8ToUtf16(text).size();
}

} // namespace mb
