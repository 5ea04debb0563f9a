#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/BigNumber.h"
#include "foundation/sheets/Entity_Shop.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mb {

// The game manager's texts of amounts: the short label with letter units (12a, 1234b, 10aa),
// cost labels with a currency's symbol word in front, the reader of such labels, and the Korean
// object particle after a name.
class NumberTexts : public MethodGroup<NumberTexts> {
public:
    static constexpr int UnitLetters = 26;

    // Under 10,000 every whole unit shows; above, the leading 2 to 4 digits and one to three
    // letters (a = 10^3 ... z = 10^78, aa = 10^81 ... zzz = 10^54834), digits truncated.
    // With a money type the label is that currency's symbol word, a space, the amount, two spaces.
    std::string GetStringNumber(BigNumber _num, int _moneyType) const;
    std::string GetStringNumber(int _num, int _moneyType) const;
    std::string GetStringNumber(float _num, int _moneyType) const;
    // The symbol word of a currency, which labels draw as its icon ("gold", "gem_n"); empty for none.
    std::string GetMoeyTypeString(int _moneyType) const;
    // "0" for a free cost, else the symbol word and the grouped cost; time-priced costs are quoted
    // as that many seconds of average income. The shop row is not read.
    std::string GetMoneyCost(int _moneyType, int _cost, const Entity_Shop::Param* _shopAsset = nullptr) const;
    // The amount that a label of digits and unit letters stands for ("12b" is 12 x 10^6); none when
    // the text does not start with digits that fit 32 bits or has a digit after a letter.
    std::optional<BigNumber> StrToBigNumber(std::string_view _string) const;
    // The letter of a unit index, 0 being "a".
    std::string GetCurrencyUnit(int _index) const;
    // In Korean, the object particle that follows a word (을 after a closed syllable, else 를).
    std::string KoreanSuffix(std::string_view _str) const;

    NumberTexts();

private:
    std::string UnitText(int unitIndex) const;

    std::array<std::string, UnitLetters> currencyUnit;
};

} // namespace mb
