/*
 * Turns amounts into short texts with letter units, and such texts back into amounts. UnitText and
 * StrToBigNumber are two halves of one numbering, in which each unit is worth a thousand of the
 * one before, so a change to either must be matched in the other. Prices go from GetMoneyCost to
 * the symbol lookup and the number formatting. Digit grouping and the Korean particle depend on
 * the language set in Localization, and event names and average incomes are asked of
 * NumberTextsPort.
 */
#include "foundation/NumberTexts.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Utf.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/NumberTextsPort.h"
#include "foundation/defMoneyType.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace mb {
namespace {

// The largest count, of either sign, that is written without a unit letter.
constexpr int LastWholeUnitCount = 9999;
constexpr int DigitsPerUnit = 3;
// Unit indices 0 to 25 take one letter, up to 701 two, up to 18,277 three.
constexpr int FirstThreeLetterUnit = 702;
constexpr int LastNamedUnit = 18277;
constexpr int KoreanIndex = 1;
constexpr char16_t FirstHangulSyllable = 0xAC00, LastHangulSyllable = 0xD7A3;
// Unicode orders Hangul syllables in runs of 28 that differ only in the final consonant, and the
// first of each run has none.
constexpr int FinalConsonants = 28;

struct SymbolWord {
    int moneyType;
    std::string_view word;
};
// Types missing from this table get an empty symbol; EVENT is answered before the table is
// searched.
constexpr SymbolWord symbolWords[] = {
    {defMoneyType::GOLD, "gold"},           {defMoneyType::GOLD_TIME, "gold"},
    {defMoneyType::ENERGY, "energy"},       {defMoneyType::ENERGY_TIME, "energy"},
    {defMoneyType::GEM, "gem_n"},           {defMoneyType::COIN, "coin"},
    {defMoneyType::PLAY_POINT, "point"},    {defMoneyType::MISSION_POINT, "pass_point"},
    {defMoneyType::TRAVEL_POINT, "travel"}, {defMoneyType::TICKET_GOLD1, "t_g1"},
    {defMoneyType::TICKET_GOLD3, "t_g3"},   {defMoneyType::TICKET_GOLD6, "t_g6"},
    {defMoneyType::TICKET_ENERGY1, "t_e1"}, {defMoneyType::TICKET_ENERGY3, "t_e3"},
    {defMoneyType::TICKET_ENERGY6, "t_e6"},
};

} // namespace

NumberTexts::NumberTexts() {
    // Every entry must hold exactly one letter, as StrToBigNumber compares only the first
    // character of each.
    for (int i = 0; i < UnitLetters; ++i)
        currencyUnit[size_t(i)] = std::string(1, char('a' + i));
}

// Letters count without a zero digit, hence the subtractions of 1: 0 is "a", 25 "z", 26 "aa", 701
// "zz" and 702 "aaa".
std::string NumberTexts::UnitText(int u) const {
    std::string text;
    if (u >= FirstThreeLetterUnit) text += currencyUnit[size_t(((u / UnitLetters) - 1) / UnitLetters - 1)];
    int middle = ((u / UnitLetters) - 1) % UnitLetters;
    // Below 26 the division gives 0 and middle becomes -1, so no second letter is written.
    if (middle >= 0) text += currencyUnit[size_t(middle)];
    if (u % UnitLetters >= 0) text += currencyUnit[size_t(u % UnitLetters)];
    return text;
}

std::string NumberTexts::GetStringNumber(BigNumber _num, int _moneyType) const {
    BigNumber value = _num;
    // A nonzero count with an exponent of 3 or less is left alone, so its exact whole number can
    // be shown.
    if (value._e > 3 || value._integer == 0) value = BigNumber::Normalize(value, true);
    std::string text;
    if (value._e <= 3 && value._integer >= -LastWholeUnitCount && value._integer <= LastWholeUnitCount) {
        // Whole units show as the count itself, never as a mantissa read back.
        text = Localization::Change_ThousandSeparator(value._integer);
    } else {
        if (value._e <= 3) {
            // A count of 10,000 or more that the constructor left in whole units.
            BigNumber large;
            large._f = float(value._integer);
            value = BigNumber::Normalize(large, true);
        }
        int k = value._e - 1;
        // Unit "a" stands for thousands, and the number before it keeps two to four digits. A
        // mantissa of 1.2 with exponent 7 gives k = 6, u = 1 and 10 * 1.2 = 12, so it reads "12b";
        // with exponent 5 it gives k = 4, u = 0 and reads "120a".
        int u = k / DigitsPerUnit - 1;
        int digits = math::ToInt(PowerOfTen(k % DigitsPerUnit + 1) * value._f);
        // First reached at exponent 54838, where u becomes 18278.
        if (u > LastNamedUnit)
            text = fmt::format("{:.2f}e{}", value._f, value._e); // past zzz: no letters are left
        else
            text = Localization::Change_ThousandSeparator(digits) + UnitText(u);
    }
    // Type 0 asks for the bare number, without a symbol or the spaces around it.
    if (_moneyType == 0) return text;
    return GetMoeyTypeString(_moneyType) + mb::Format(" {0}  ", text);
}

std::string NumberTexts::GetStringNumber(int _num, int _moneyType) const {
    // Writes plain digits with no grouping or unit letters, unlike the BigNumber overload.
    return GetMoeyTypeString(_moneyType) + " " + std::to_string(_num);
}

std::string NumberTexts::GetStringNumber(float _num, int _moneyType) const {
    return GetMoeyTypeString(_moneyType) + " " + FormatValue(_num, "N2");
}

std::string NumberTexts::GetMoeyTypeString(int _moneyType) const {
    if (_moneyType == defMoneyType::EVENT) return NumberTextsPort::Current().SeasonEventName();
    for (const SymbolWord& symbol : symbolWords)
        if (symbol.moneyType == _moneyType) return std::string(symbol.word);
    return {};
}

std::string NumberTexts::GetMoneyCost(int _moneyType, int _cost, const Entity_Shop::Param*) const {
    switch (_moneyType) {
    case defMoneyType::ADS:
        // Every advertisement choice is paid with play points instead.
        return GetMoneyCost(defMoneyType::PLAY_POINT, Singleton<BALANCE>::Instance().UseAds_PlayPoint);
    case defMoneyType::EVENT:
        return mb::Format("{0} {1}", NumberTextsPort::Current().SeasonEventName(),
                          Localization::Change_ThousandSeparator(_cost));
    // For the two timed types the cost is a multiplier on the average income, not an amount. Type
    // 0 keeps GetStringNumber from adding a symbol after the word already written.
    case defMoneyType::GOLD_TIME:
        return mb::Format(
            "{0} {1}", "gold",
            GetStringNumber(NumberTextsPort::Current().GetAverageGoldIncome() * float(_cost), 0));
    case defMoneyType::ENERGY_TIME:
        return mb::Format(
            "{0} {1}", "energy",
            GetStringNumber(NumberTextsPort::Current().GetAverageEnergyIncome() * float(_cost), 0));
    default:
        // A zero cost drops the symbol in this branch, while the event branch still writes its
        // name.
        if (_cost == 0) return "0";
        return mb::Format("{0} {1}", GetMoeyTypeString(_moneyType),
                          Localization::Change_ThousandSeparator(_cost));
    }
}

// Reads digits followed by unit letters: "12b" becomes 12 with exponent 6. Empty text, text
// without digits and numbers too large for an int give nullopt.
std::optional<BigNumber> NumberTexts::StrToBigNumber(std::string_view _string) const {
    size_t digitCount = 0;
    for (char c : _string)
        digitCount += c >= '0' && c <= '9';
    int number = 0;
    auto [end, error] = std::from_chars(_string.data(), _string.data() + digitCount, number);
    // All digits of the text are counted, but only that many leading characters are parsed. A
    // digit after a letter therefore fails: "12a3" has three digits, and parsing "12a" stops
    // early.
    if (digitCount == 0 || error != std::errc() || end != _string.data() + digitCount) return std::nullopt;
    std::u16string rest = Utf8ToUtf16(_string.substr(digitCount));
    int64_t exponent = 0;
    for (size_t i = 0; i < rest.size(); ++i)
        for (int j = 0; j < UnitLetters; ++j)
            if (rest[i] == char16_t(currencyUnit[size_t(j)][0])) {
                // Letters are read as base 26 with "a" as 1. In "5aa" the first adds 3 * 1 * 26 =
                // 78 and the second 3, giving exponent 81, which UnitText also writes as "aa".
                int place = math::ToInt(std::pow(float(UnitLetters), float(rest.size() - 1 - i)));
                exponent += int64_t(DigitsPerUnit) * (j + 1) * place;
                // Seven letters or more make an exponent no amount can hold: the text is refused.
                if (exponent > INT_MAX) return std::nullopt;
            }
    return BigNumber(float(number), int(exponent));
}

std::string NumberTexts::GetCurrencyUnit(int _index) const {
    return _index >= 0 && _index < UnitLetters ? currencyUnit[size_t(_index)] : std::string();
}

// Picks the object particle by the sound the word ends in. Other languages, an unset language and
// words not ending in a Hangul syllable get no suffix.
std::string NumberTexts::KoreanSuffix(std::string_view _str) const {
    if (Localization::LanguageIndex() != KoreanIndex) return {};
    std::u16string word = Utf8ToUtf16(_str);
    if (word.empty()) return {};
    char16_t last = word.back();
    if (last < FirstHangulSyllable || last > LastHangulSyllable) return {};
    // A remainder of 0 means the last syllable ends in a vowel: "골드" gives 2268 % 28 = 0 and takes
    // "를", while "별" leaves 8 and takes "을".
    return (last - FirstHangulSyllable) % FinalConsonants > 0 ? "을" : "를";
}

} // namespace mb
