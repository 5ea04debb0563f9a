/*
 * Turns theme text into a kind by trimming both ends and comparing the rest, exactly, with a fixed
 * table.
 */
#include "foundation/sheets/KindNames.h"

#include <array>
#include <utility>

namespace mb {
namespace {

using enum FurnitureThemeKind;
// The count must equal the number of entries: a larger one would add a pair with an empty name,
// which blank text would then match.
constexpr std::array<std::pair<std::string_view, FurnitureThemeKind>, 15> themeNames{{
    {"unselect", unselect},
    {"할로윈", 할로윈},
    {"크리스마스", 크리스마스},
    {"럭셔리_핑크_저택", 럭셔리_핑크_저택},
    {"동양풍", 동양풍},
    {"우주", 우주},
    {"카페테마1", 카페테마1},
    {"봄_소풍", 봄_소풍},
    {"작업대", 작업대},
    {"부활절", 부활절},
    {"어린이날", 어린이날},
    {"장미정원", 장미정원},
    {"_20m이벤트가구", _20m이벤트가구},
    {"게이머", 게이머},
    {"해변", 해변},
}};
// A member name may not begin with a digit, so this theme's text takes an underscore in front.
constexpr std::string_view DigitTheme = "20m이벤트가구";

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n";
    size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

} // namespace

FurnitureThemeKind FurnitureThemeByName(std::string_view text) {
    text = Trimmed(text);
    // The table holds this theme only with its underscore, so the plain spelling is matched first.
    if (text == DigitTheme) return _20m이벤트가구;
    for (const auto& [name, kind] : themeNames)
        if (name == text) return kind;
    return Invalid;
}

} // namespace mb
