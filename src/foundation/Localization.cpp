/*
 * Looks texts up through TextTable and writes numbers and percentages by the rules of one
 * language. Two settings steer it: the folder name held by TextTable picks the words, while the
 * file-level languageIndex picks digit grouping, percent style and the Thai mark adjustment. They
 * are set by separate calls, so a change of language needs both. FormatList goes through Get
 * before it fills a pattern, and LocalPercentText sends its whole part through
 * Change_ThousandSeparator, so each pair follows the same rules.
 */
#include "foundation/Localization.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/widgets/TextTable.h"
#include "foundation/ThaiFontAdjuster.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace mb {
namespace {

// Language numbers of the game (defLanguage) whose rules below differ from plain digits.
constexpr int Japanese = 2, ChineseSimplified = 3, ChineseTraditional = 4, German = 5, French = 6,
              Spanish = 7, Portuguese = 8, Russian = 9, Indonesian = 10, Italian = 11, Thai = 12,
              Vietnamese = 13, Turkish = 14, SpanishLatam = 15, Brazil = 100, Arabic = 101;

struct LanguageFolder {
    int index;
    std::string_view name;
};
// The text folder of each language. Brazil has none of its own and reads English.
constexpr std::array<LanguageFolder, 18> folders{{{0, "en"},
                                                  {1, "ko"},
                                                  {Japanese, "ja"},
                                                  {ChineseSimplified, "zh-Hans"},
                                                  {ChineseTraditional, "zh-Hant"},
                                                  {German, "de"},
                                                  {French, "fr"},
                                                  {Spanish, "es"},
                                                  {Portuguese, "pt"},
                                                  {Russian, "ru"},
                                                  {Indonesian, "id"},
                                                  {Italian, "it"},
                                                  {Thai, "th"},
                                                  {Vietnamese, "vi"},
                                                  {Turkish, "tr"},
                                                  {SpanishLatam, "es-419"},
                                                  {16, "pl"},
                                                  {Arabic, "ar"}}};

// Empty means that no language has been told yet, which differs from 0, the number of the "en"
// folder.
std::optional<int> languageIndex;

// The initialiser runs once at program start and hooks the engine's reset, so that a language
// chosen before a reset does not carry over past it. The lambda returns true just to give the
// constant a value.
[[maybe_unused]] const bool resetHooked = [] {
    Engine::OnReset([] { languageIndex.reset(); });
    return true;
}();

// SpaceOnceAbove999 sets a single space before the last three digits however long the number is.
// SpacesAbove9999 leaves four-digit numbers unbroken and groups longer ones throughout.
enum class Grouping { Plain, Comma, Dot, SpaceOnceAbove999, SpacesAbove9999 };

// English, Korean, Arabic and number 16 have no case here, so they share plain digits with unknown
// numbers.
Grouping GroupingOf(int index) {
    switch (index) {
    case Japanese:
    case ChineseSimplified:
    case ChineseTraditional:
    case Thai:
        return Grouping::Comma;
    case German:
    case Portuguese:
    case Indonesian:
    case Italian:
    case Vietnamese:
    case Turkish:
    case Brazil:
        return Grouping::Dot;
    case French:
    case Russian:
        return Grouping::SpaceOnceAbove999;
    case Spanish:
    case SpanishLatam:
        return Grouping::SpacesAbove9999;
    default:
        return Grouping::Plain;
    }
}

// How a language writes "a text plus a percentage".
struct PercentStyle {
    char decimalPoint;
    // When true, a whole percentage loses its decimal, so 12.0 reads 12 instead of 12,0.
    bool dropZeroDecimal;
    // Both patterns take the text as {0} and the finished number as {1}. The bold tags wrap the
    // number alone and leave the percent sign outside.
    std::string_view plain, bold;
};

PercentStyle PercentStyleOf(int index) {
    constexpr PercentStyle spaced{',', false, "{0}+ {1} %", "{0}+ [b]{1}[/b] %"};
    constexpr PercentStyle comma{',', false, "{0}+ {1}%", "{0}+ [b]{1}[/b]%"};
    constexpr PercentStyle point{'.', false, "{0}+ {1}%", "{0}+ [b]{1}[/b]%"};
    switch (index) {
    case German:
    case French:
    case Spanish:
        return spaced;
    case Portuguese:
    case Russian:
    case Italian:
    case Vietnamese:
    case SpanishLatam:
        return comma;
    case Indonesian:
        return {',', true, comma.plain, comma.bold};
    case Thai:
        // Thai keeps the decimal point but borrows the space before the percent sign.
        return {'.', false, spaced.plain, spaced.bold};
    case Turkish:
        // The sign stands ahead of the number, as in "Gold+ %12,5".
        return {',', false, "{0}+ %{1}", "{0}+ %[b]{1}[/b]"};
    default:
        return point;
    }
}

constexpr int64_t Thousand = 1000;
constexpr int64_t TenThousand = 10000;

} // namespace

std::optional<int> Localization::LanguageIndex() {
    return languageIndex;
}
void Localization::SetLanguageIndex(std::optional<int> index) {
    languageIndex = index;
}

std::string_view Localization::LanguageName(int index) {
    for (const LanguageFolder& folder : folders)
        if (folder.index == index) return folder.name;
    // Brazil has no row in the table, so it ends here along with unknown numbers.
    return TextTable::English;
}

const std::string& Localization::language() {
    return TextTable::Language();
}
// Leaves languageIndex as it was, so numbers keep the former language's rules until
// SetLanguageIndex is called too.
void Localization::SetLanguage(std::string_view name) {
    TextTable::SetLanguage(name);
}

std::string Localization::Get(std::string_view key, bool warnIfMissing, bool langConvert) {
    std::string text = TextTable::Get(key);
    // An empty languageIndex equals no number, so the marks stay untouched until the language has
    // been told.
    if (langConvert && languageIndex == Thai) return ThaiFontAdjuster::Adjust(text);
    return text;
}

std::string Localization::FormatList(std::string_view key, const std::vector<FormatArg>& args,
                                     bool langConvert) {
    // The mb:: is needed: the bare name would find this member, which would then call itself with
    // the finished text as its key.
    return mb::FormatList(Get(key, true, langConvert), args);
}

bool Localization::Exists(std::string_view key) {
    return TextTable::Exists(key) || TextTable::Exists(std::string(key) + " Mobile");
}

std::string Localization::Change_ThousandSeparator(int64_t value) {
    if (value < 0) return {};
    std::string digits = std::to_string(value);
    if (!languageIndex) return digits;
    switch (GroupingOf(*languageIndex)) {
    case Grouping::Comma:
        return GroupDigits(digits, ',');
    case Grouping::Dot:
        return GroupDigits(digits, '.');
    case Grouping::SpaceOnceAbove999:
        // The padding to three digits keeps the zeros of the remainder: 1005 reads "1 005", not "1
        // 5". Only one split is made, so 1234567 reads "1234 567".
        return value > Thousand - 1 ? fmt::format("{} {:03}", value / Thousand, value % Thousand) : digits;
    case Grouping::SpacesAbove9999:
        return value > TenThousand - 1 ? GroupDigits(digits, ' ') : digits;
    case Grouping::Plain:
        return digits;
    }
    return digits;
}

std::string Localization::LocalPercentText(std::string_view _str, float percentValue, bool useBold) {
    // With no language told, the float is printed in its shortest form that reads back the same,
    // without rounding to a tenth.
    if (!languageIndex)
        return mb::Format(useBold ? "{0}+ [b]{1}[/b]%" : "{0}+ {1}%", _str, fmt::format("{}", percentValue));
    PercentStyle style = PercentStyleOf(*languageIndex);
    // Rounded to a tenth before it is split, so that 12.96 reads 13.0 and never 12.0.
    int64_t tenths = math::ToInt64(std::nearbyint(double(percentValue) * 10.0));
    std::string number = Change_ThousandSeparator(tenths / 10);
    int64_t decimal = tenths % 10;
    // In Indonesian 12.04 becomes 120 tenths, so the decimal is 0 and the text reads "12%". In
    // German the same value reads "12,0 %".
    if (decimal != 0 || !style.dropZeroDecimal) number += style.decimalPoint + std::to_string(decimal);
    return mb::Format(useBold ? style.bold : style.plain, _str, number);
}

} // namespace mb
