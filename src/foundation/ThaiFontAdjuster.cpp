/*
 * Rewrites Thai text so that marks near a consonant become repositioned private-use variants, and
 * tests whether text contains Thai. Adjust decodes UTF-8 to code points, walks them once and picks
 * a replacement from the unchanged neighbours, writing to a second string that is encoded back at
 * the end. The small predicates sort code points into classes that the branches of that walk
 * combine. Text with no Thai passes through the final branch unchanged, so IsThaiString need not
 * be called first.
 */
#include "foundation/ThaiFontAdjuster.h"

#include "engine/core/Utf.h"

namespace mb {
namespace {

constexpr char32_t ThaiFirst = 0x0E00, ThaiLast = 0x0E7F;
constexpr char32_t SaraAm = 0x0E33, Nikhahit = 0x0E4D, SaraAa = 0x0E32;
constexpr char32_t YoYing = 0x0E0D, ThoThan = 0x0E10;
// First members of runs that move by a fixed offset: a replacement is the family's start plus the
// mark's distance from the first, so 0x0E49 in the ToneShiftedLeft family becomes 0xF705 + 1 =
// 0xF706.
constexpr char32_t FirstTone = 0x0E48, FirstLower = 0x0E38;
// Where each family of moved marks starts in the private-use area.
constexpr char32_t ToneShiftedLeft = 0xF705, ToneLowered = 0xF70A, ToneLeftOfUpper = 0xF713;
constexpr char32_t NikhahitLeft = 0xF711, LowerBelowDescender = 0xF718;
constexpr char32_t YoYingWithoutFoot = 0xF70F, ThoThanWithoutFoot = 0xF700;

bool IsTop(char32_t c) {
    return c >= 0x0E48 && c <= 0x0E4C;
}
bool IsLower(char32_t c) {
    return c >= 0x0E38 && c <= 0x0E3A;
}
bool IsUpper(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37) || c == 0x0E47 || c == 0x0E4D;
}
bool IsBase(char32_t c) {
    return (c >= 0x0E01 && c <= 0x0E30) || c == 0x0E40 || c == 0x0E41;
}
bool HasAscender(char32_t c) {
    return c == 0x0E1B || c == 0x0E1D || c == 0x0E1F || c == 0x0E2C;
}
bool HasDescender(char32_t c) {
    return c == 0x0E0E || c == 0x0E0F;
}

// An upper vowel beside a tall consonant moves left.
char32_t UpperShiftedLeft(char32_t c) {
    // The targets do not follow the order of the sources, so a table replaces the offset sum used
    // for tones. Its cases must cover what IsUpper accepts, or a mark falls to the default and
    // stays unmoved.
    switch (c) {
    case 0x0E31:
        return 0xF710;
    case 0x0E34:
        return 0xF701;
    case 0x0E35:
        return 0xF702;
    case 0x0E36:
        return 0xF703;
    case 0x0E37:
        return 0xF704;
    case 0x0E4D:
        return 0xF711;
    case 0x0E47:
        return 0xF712;
    default:
        return c;
    }
}

} // namespace

bool ThaiFontAdjuster::IsThaiString(std::string_view text) {
    for (char32_t c : Utf8ToCodepoints(text))
        if (c >= ThaiFirst && c <= ThaiLast) return true;
    return false;
}

std::string ThaiFontAdjuster::Adjust(std::string_view text) {
    std::u32string s = Utf8ToCodepoints(text), out;
    size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        char32_t c = s[i];
        if (IsTop(c) && i > 0) {
            char32_t base = s[i - 1];
            // A lower vowel may sit between consonant and tone, so look one letter further back:
            // in 0x0E1B 0x0E38 0x0E48 the base is 0x0E1B, and the tone becomes 0xF705.
            if (i > 1 && IsLower(base)) base = s[i - 2];
            if (IsBase(base)) {
                bool followedByAm = i < n - 1 && (s[i + 1] == SaraAm || s[i + 1] == Nikhahit);
                if (HasAscender(base) && followedByAm) {
                    // The nikhahit goes out before the tone, and a sara am is split so that its
                    // sara aa follows both: 0x0E1B 0x0E48 0x0E33 gives 0x0E1B 0xF711 0xF713
                    // 0x0E32. The extra increment skips the letter consumed here, which would
                    // otherwise be written twice.
                    out += NikhahitLeft;
                    out += c + (ToneLeftOfUpper - FirstTone);
                    if (s[i + 1] == SaraAm) out += SaraAa;
                    ++i;
                    continue;
                }
                if (HasAscender(base))
                    c = c + (ToneShiftedLeft - FirstTone);
                else if (!followedByAm)
                    c = c + (ToneLowered - FirstTone);
            }
            // With an upper vowel in between, the base test above fails, so this case is handled
            // apart: 0x0E1B 0x0E34 0x0E48 ends in 0xF713, beside the vowel moved to 0xF701.
            if (i > 1 && IsUpper(s[i - 1]) && HasAscender(s[i - 2])) c = s[i] + (ToneLeftOfUpper - FirstTone);
            out += c;
        } else if (IsUpper(c) && i > 0 && HasAscender(s[i - 1])) {
            out += UpperShiftedLeft(c);
        } else if (IsLower(c) && i > 0 && HasDescender(s[i - 1])) {
            out += c + (LowerBelowDescender - FirstLower);
        } else if (c == YoYing && i < n - 1 && IsLower(s[i + 1])) {
            out += YoYingWithoutFoot;
        } else if (c == ThoThan && i < n - 1 && IsLower(s[i + 1])) {
            out += ThoThanWithoutFoot;
        } else {
            out += c;
        }
    }
    return CodepointsToUtf8(out);
}

} // namespace mb
