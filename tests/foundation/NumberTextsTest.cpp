/*
 * Checks how amounts become short labels with letter units, how labels are read back, and how
 * costs and Korean particles are worded. The texts depend on two pieces of shared state, the
 * language index and the attached port, so tests set the language before a check and detach the
 * port when done.
 */
#include "foundation/NumberTexts.h"
#include "engine/core/Engine.h"
#include "foundation/Localization.h"
#include "foundation/NumberTextsPort.h"
#include "foundation/defMoneyType.h"

#include <gtest/gtest.h>

using namespace mb;

namespace {

constexpr int English = 0, Korean = 1, German = 5;

class NumberTextsTest : public ::testing::Test {
protected:
    void SetUp() override { Localization::SetLanguageIndex(English); }
    void TearDown() override { Engine::Reset(); }
    // googletest makes a new fixture object for each test, so the reference is fetched anew after
    // the previous TearDown has reset the engine.
    const NumberTexts& texts = NumberTexts::Instance();
};

BigNumber Power(int exponent) {
    return BigNumber(1, exponent);
}

// Supplies the season's name and the income behind time-based costs: 12 gold and 3 energy for each
// second.
class SeasonAndIncome : public NumberTextsPort {
public:
    std::string SeasonEventName() const override { return "acorn"; }
    BigNumber GetAverageGoldIncome() const override { return BigNumber() + 12.0f; }
    BigNumber GetAverageEnergyIncome() const override { return BigNumber() + 3.0f; }
};

} // namespace

TEST_F(NumberTextsTest, EveryAmountUnderTenThousandShowsItselfReachedBySumsAndReloaded) {
    BigNumber counted;
    for (int n = 1; n <= 9999; ++n) {
        counted = counted + BigNumber(1, 0);
        std::string expected = std::to_string(n);
        // The same n split in two parts, 7 as 3 + 4, so it is reached by another sum than the
        // running count of ones.
        BigNumber halves = BigNumber() + float(n / 2) + float(n - n / 2);
        BigNumber reloaded = BigNumber::FromStored(halves._f, halves._e).value();
        ASSERT_EQ(texts.GetStringNumber(counted, 0), expected);
        ASSERT_EQ(texts.GetStringNumber(halves, 0), expected);
        ASSERT_EQ(texts.GetStringNumber(reloaded, 0), expected);
        ASSERT_EQ(texts.GetStringNumber(BigNumber::FromStored(counted._f, counted._e).value(), 0), expected);
    }
    EXPECT_EQ(texts.GetStringNumber(BigNumber() + 30.0f + 3.0f, 0), "33");
}

TEST_F(NumberTextsTest, LetterUnitsInEnglishAndGerman) {
    struct Case {
        BigNumber value;
        const char* english;
        const char* german;
    };
    // A letter stands for three powers of ten: a is 10^3, b 10^6, z 10^78, aa 10^81. Labels carry
    // two to four digits, so 10^6 is 1000a and not 1b, and 12345678 is 12b. The long units check
    // the carry: zz is unit 702, or 10^2106, so 10^2109 is 1000zz and 10^2110 is 10aaa. Negative
    // amounts lose their digits: -500 gives an empty text, -20000 the bare letter.
    const Case cases[] = {
        {BigNumber(), "0", "0"},
        {BigNumber() + 9999.0f, "9999", "9.999"},
        {BigNumber(12345, 0), "12a", "12a"},
        {BigNumber(1.23456f, 5), "123a", "123a"},
        {BigNumber(1.234567f, 6), "1234a", "1.234a"},
        {BigNumber(1.2345678f, 7), "12b", "12b"},
        {BigNumber(3, 78), "3000y", "3.000y"},
        {Power(82), "10aa", "10aa"},
        {Power(2109), "1000zz", "1.000zz"},
        {Power(2110), "10aaa", "10aaa"},
        {Power(54837), "1000zzz", "1.000zzz"},
        {Power(6), "1000a", "1.000a"},
        {BigNumber() + 6000.0f + 7000.0f, "13a", "13a"},
        {BigNumber() + 8000.0f, "8000", "8.000"},
        {BigNumber(8, 3) * 3.0f, "23a", "23a"},
        {BigNumber() - 500.0f, "", ""},
        {BigNumber(-2, 4), "a", "a"},
        {BigNumber(3, 20) - BigNumber(3, 20), "0", "0"},
    };
    for (const Case& c : cases) {
        Localization::SetLanguageIndex(English);
        EXPECT_EQ(texts.GetStringNumber(c.value, 0), c.english) << c.english;
        Localization::SetLanguageIndex(German);
        EXPECT_EQ(texts.GetStringNumber(c.value, 0), c.german) << c.german;
    }
    Localization::SetLanguageIndex(English);
    EXPECT_EQ(texts.GetStringNumber(BigNumber(12345, 0), defMoneyType::GOLD), "gold 12a  ");
    // Float-form digits are truncated from a single-precision product: 2.3999999 x 10^4.
    EXPECT_EQ(texts.GetStringNumber(BigNumber(4, 3) * 6.0f, 0), "23a");
}

TEST_F(NumberTextsTest, LabelsReadBack) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A label need not come back as typed, since showing it picks the unit again: 1aa is 10^81,
    // which reads 1000z.
    const Case cases[] = {{"5", "5"},       {"12345", "12a"},    {"12b", "12b"},
                          {"1aa", "1000z"}, {"1fff", "1000ffe"}, {"3z", "3000y"}};
    for (const Case& c : cases) {
        auto value = texts.StrToBigNumber(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(texts.GetStringNumber(*value, 0), c.shown) << c.text;
    }
    // fff is unit 702 + 5 * 676 + 5 * 26 + 6 = 4218, and three powers for each unit make 12654.
    EXPECT_EQ(texts.StrToBigNumber("1fff")->_e, 12654);
    EXPECT_EQ(texts.StrToBigNumber("1aa")->_e, 81);
    EXPECT_FALSE(texts.StrToBigNumber(""));
    EXPECT_FALSE(texts.StrToBigNumber("b12"));
    EXPECT_FALSE(texts.StrToBigNumber("99999999999"));
    // An exponent past what an amount holds is refused, not cut to a garbage amount.
    EXPECT_TRUE(texts.StrToBigNumber("1zzzzzz"));
    EXPECT_FALSE(texts.StrToBigNumber("1zzzzzzz"));
    EXPECT_FALSE(texts.StrToBigNumber("1aaaaaaaa"));
    EXPECT_FALSE(texts.StrToBigNumber("1zzzzzzzzzzzzzzzzzzzz"));
}

TEST_F(NumberTextsTest, CostLabelsAndSymbols) {
    EXPECT_EQ(texts.GetMoneyCost(defMoneyType::GOLD, 0), "0");
    EXPECT_EQ(texts.GetMoneyCost(defMoneyType::GEM, 1500), "gem_n 1500");
    EXPECT_EQ(texts.GetMoeyTypeString(defMoneyType::CASH), "");
    EXPECT_EQ(texts.GetStringNumber(7, defMoneyType::COIN), "coin 7");
    EXPECT_EQ(texts.GetStringNumber(7, defMoneyType::CASH), " 7");
    // A currency without a name still leaves its separating space, here and for CASH above,
    // whereas zero GOLD drops the name altogether.
    EXPECT_EQ(texts.GetMoneyCost(defMoneyType::EVENT, 0), " 0");
    SeasonAndIncome port;
    NumberTextsPort::Attach(&port);
    EXPECT_EQ(texts.GetMoneyCost(defMoneyType::EVENT, 0), "acorn 0");
    // The amount is a number of seconds: 3600 * 12 gold is 43200, shown as 43a, and 60 * 3 energy
    // is 180.
    EXPECT_EQ(texts.GetMoneyCost(defMoneyType::GOLD_TIME, 3600), "gold 43a");
    EXPECT_EQ(texts.GetMoneyCost(defMoneyType::ENERGY_TIME, 60), "energy 180");
    // The port is a local object, so the texts must let go of it before it is destroyed.
    NumberTextsPort::Detach(&port);
}

TEST_F(NumberTextsTest, KoreanParticleAndUnitLetters) {
    EXPECT_EQ(texts.GetCurrencyUnit(0), "a");
    EXPECT_EQ(texts.GetCurrencyUnit(25), "z");
    EXPECT_EQ(texts.KoreanSuffix("\xEA\xB0\x81"), ""); // U+AC01, but not in Korean
    Localization::SetLanguageIndex(Korean);
    // The particle depends on whether the last syllable ends in a consonant. Hangul syllables come
    // in runs of 28 from U+AC00, the first of each run having no final consonant: U+AC01 has one
    // and takes 을, U+AC00 has none and takes 를. Text ending in other letters gets no particle.
    EXPECT_EQ(texts.KoreanSuffix("\xEA\xB0\x81"), "을");
    EXPECT_EQ(texts.KoreanSuffix("\xEA\xB0\x80"), "를");
    EXPECT_EQ(texts.KoreanSuffix("cat"), "");
}
