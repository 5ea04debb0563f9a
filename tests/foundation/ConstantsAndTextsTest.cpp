/*
 * Covers the id tables, random helpers, singleton holder, balance sheet and language-dependent
 * texts. The tests that read sheets use FoundationTest and write their own CSV files before the
 * first lookup; the rest are pure functions or types and need no engine. Language is shared state,
 * so the looping tests set it before each case.
 */
#include "FoundationFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "foundation/BALANCE.h"
#include "foundation/Localization.h"
#include "foundation/NumberTexts.h"
#include "foundation/RandomHelpers.h"
#include "foundation/Singleton.h"
#include "foundation/ThaiFontAdjuster.h"
#include "foundation/defMoneyType.h"
#include "foundation/defRewardType.h"
#include "foundation/defShopIndex.h"
#include "foundation/sheets/Entity_Furniture.h"

#include <stdexcept>

using namespace mb;
using test::FoundationTest;

namespace {

// Positions in the game's language list, as SetLanguageIndex takes them.
constexpr int English = 0, Japanese = 2, German = 5, French = 6, Spanish = 7, Indonesian = 10, Thai = 12,
              Turkish = 14;

std::string Codepoints(std::u32string_view text) {
    return CodepointsToUtf8(text);
}

// Fails on its first construction and succeeds from the second on. The counter rises before the
// throw, so failed attempts are counted as well.
struct Fragile {
    static inline int made = 0;
    Fragile() {
        if (++made == 1) throw std::runtime_error("first try fails");
    }
};

} // namespace

TEST(Ids, StepChainsAndRanges) {
    struct Case {
        int shop, next, prev;
    };
    // Chains are not in numeric order: 138 leads to 135, then 136, then 137. -1 marks the end in
    // either direction, and 106 belongs to no chain, so it has -1 on both sides.
    const Case cases[] = {{138, 135, -1}, {135, 136, 138}, {137, -1, 136}, {134, -1, 133}, {107, 108, -1},
                          {109, -1, 108}, {106, -1, -1},   {121, 122, -1}, {126, 127, -1}, {131, -1, 130}};
    for (const Case& c : cases) {
        EXPECT_EQ(defShopIndex::NextStepIndex(c.shop), c.next) << c.shop;
        EXPECT_EQ(defShopIndex::PrevStepIndex(c.shop), c.prev) << c.shop;
    }
    EXPECT_FALSE(defMoneyType::CheckTicketType_LimitedChange(1500));
    // 1507 and 3099 are the last ids inside their ranges; the next id is already outside.
    EXPECT_TRUE(defMoneyType::CheckTicketType_LimitedChange(1507));
    EXPECT_FALSE(defMoneyType::CheckTicketType_LimitedChange(1508));
    EXPECT_TRUE(defRewardType::IsTravelItem(3099));
    EXPECT_FALSE(defRewardType::IsTravelItem(3100));
    EXPECT_TRUE(defShopIndex::IsSeasonEventCascade(133));
    // Spaces around a sheet's theme are trimmed before matching. A theme starting with a digit
    // maps to an enumerator with a leading underscore, because a C++ name cannot begin with a
    // digit. Unknown themes give Invalid.
    EXPECT_EQ(Entity_Furniture::Param::ThemeToFurnitureThemeKind(" 할로윈 "), FurnitureThemeKind::할로윈);
    EXPECT_EQ(Entity_Furniture::Param::ThemeToFurnitureThemeKind("20m이벤트가구"),
              FurnitureThemeKind::_20m이벤트가구);
    EXPECT_EQ(Entity_Furniture::Param::ThemeToFurnitureThemeKind("castle"), FurnitureThemeKind::Invalid);
}

TEST(RandomHelpers, DrawsAndLists) {
    Random::Seed(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(RandomHelpers::GetRandom(1), 0);
        // An empty range yields 0 as well, so a caller indexing a list with the draw must check
        // for an empty list itself.
        EXPECT_EQ(RandomHelpers::GetRandom(0), 0);
        // Rates are percentages: 100 must succeed and -1 must fail on every draw, whatever the
        // seed.
        EXPECT_TRUE(RandomHelpers::JudgeRate(100));
        EXPECT_FALSE(RandomHelpers::JudgeRate(-1));
    }
    std::vector<int> one{5}, none;
    RandomHelpers::ShuffleArray(one);
    RandomHelpers::ShuffleArray(none);
    EXPECT_EQ(one, std::vector<int>{5});
    EXPECT_TRUE(none.empty());
    // Parsing is all or nothing. Spaces and signs are accepted, but an empty text or an empty item
    // between commas refuses the whole list, so a caller never gets a shortened one.
    EXPECT_EQ(RandomHelpers::UnpackString("3,7,12"), (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(RandomHelpers::UnpackString(" -3, +7 "), (std::vector<int>{-3, 7}));
    EXPECT_FALSE(RandomHelpers::UnpackString(""));
    EXPECT_FALSE(RandomHelpers::UnpackString("3,,7"));
}

TEST(Singleton, ATypeWhoseConstructorFailsIsMadeAgain) {
    EXPECT_TRUE(Singleton<Fragile>::IsNull());
    EXPECT_THROW(Singleton<Fragile>::Instance(), std::runtime_error);
    // The throw leaves no half-made instance behind, so the next access constructs afresh.
    EXPECT_TRUE(Singleton<Fragile>::IsNull());
    Fragile* first = &Singleton<Fragile>::Instance();
    EXPECT_EQ(first, &Singleton<Fragile>::Instance());
    Singleton<Fragile>::Delete();
    EXPECT_TRUE(Singleton<Fragile>::IsNull());
    Singleton<Fragile>::Instance();
    // Three constructions: the failed one, the one after it, and the one made after Delete.
    EXPECT_EQ(Fragile::made, 3);
    Singleton<Fragile>::Delete();
}

TEST_F(FoundationTest, BalanceValuesByRowPosition) {
    // Fields are filled by row position. Whole-number fields cut toward zero, so 2.9 becomes 2 and
    // -2.9 becomes -2, while row 17 feeds a float field and keeps its 1.5.
    std::string rows = "index,value\n0,2.9\n1,-2.9\n";
    for (int i = 2; i < 42; ++i)
        rows += std::to_string(i) + "," + (i == 17 ? "1.5" : "60") + "\n";
    Write("sheets/Init.csv", rows);
    BALANCE& balance = Singleton<BALANCE>::Instance();
    EXPECT_EQ(balance.InitOfflineTime, 2);
    EXPECT_EQ(balance.InitGold, -2);
    EXPECT_FLOAT_EQ(balance.DoubleSpeedFactor, 1.5f);
    EXPECT_EQ(balance.Editor_TimeDelay, 60);
    EXPECT_EQ(balance.values.size(), 42u);
    // The price of an ad comes from the balance sheet, here 60; the 5 passed in is not shown.
    EXPECT_EQ(NumberTexts::Instance().GetMoneyCost(defMoneyType::ADS, 5), "point 60");
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST_F(FoundationTest, AShortInitSheetIsAFault) {
    Write("sheets/Init.csv", "index,value\n0,120\n");
    // Rows that are missing leave their fields at 0, and the whole short sheet counts as one
    // fault, not one per field.
    EXPECT_EQ(Singleton<BALANCE>::Instance().InitOfflineTime, 120);
    EXPECT_EQ(Singleton<BALANCE>::Instance().UseAds_PlayPoint, 0);
    EXPECT_EQ(Faults::Count(), 1u);
    Faults::Clear();
}

TEST_F(FoundationTest, DigitGroupingAndPercentagesByLanguage) {
    struct Case {
        int language;
        int64_t value;
        const char* grouped;
    };
    // The rules differ by language: English never groups, Spanish starts at five digits, and
    // French splits off just the last three, so 1234567 becomes 1234 567. Negative values give an
    // empty text.
    const Case cases[] = {{English, 12345, "12345"},
                          {Japanese, 12345, "12,345"},
                          {German, 1234567, "1.234.567"},
                          {French, 12345, "12 345"},
                          {French, 1234567, "1234 567"},
                          {French, 1000, "1 000"},
                          {Spanish, 1000, "1000"},
                          {Spanish, 12345, "12 345"},
                          {Thai, 999, "999"},
                          {German, -5, ""},
                          {English, -5, ""}};
    for (const Case& c : cases) {
        Localization::SetLanguageIndex(c.language);
        EXPECT_EQ(Localization::Change_ThousandSeparator(c.value), c.grouped) << c.language << " " << c.value;
    }
    // With no language set, the texts follow the English forms.
    Localization::SetLanguageIndex(std::nullopt);
    EXPECT_EQ(Localization::Change_ThousandSeparator(12345), "12345");
    EXPECT_EQ(Localization::LocalPercentText("Gold", 12.5f, false), "Gold+ 12.5%");

    struct Percent {
        int language;
        float value;
        bool bold;
        const char* text;
    };
    // The language decides the decimal sign, the space before the percent sign and its side. One
    // decimal is kept: 12.96 rounds to 13.0, and 7.25, an exact tie in binary, goes to the even
    // digit, 7,2. Indonesian drops the decimal of a whole value.
    const Percent percents[] = {
        {German, 12.5f, false, "Gold+ 12,5 %"},    {English, 12.5f, false, "Gold+ 12.5%"},
        {Indonesian, 3.0f, false, "Gold+ 3%"},     {English, 3.0f, true, "Gold+ [b]3.0[/b]%"},
        {Turkish, 7.25f, false, "Gold+ %7,2"},     {English, 12.96f, false, "Gold+ 13.0%"},
        {Thai, 1500.5f, false, "Gold+ 1,500.5 %"},
    };
    for (const Percent& p : percents) {
        Localization::SetLanguageIndex(p.language);
        EXPECT_EQ(Localization::LocalPercentText("Gold", p.value, p.bold), p.text) << p.language;
    }
}

TEST_F(FoundationTest, TextsByKeyWithThaiAdjusted) {
    Write("text/en/common.csv", "key,text\nhello,Hello {0}\nshop Mobile,Shop\n");
    Write("text/th/common.csv", "key,text\nmark," + Codepoints(U"\u0E1B\u0E48") + "\n");
    EXPECT_EQ(Localization::Format("hello", "cat"), "Hello cat");
    // The sheet has just the row "shop Mobile", which also answers to the plain key.
    EXPECT_TRUE(Localization::Exists("shop"));
    EXPECT_FALSE(Localization::Exists("nothing"));
    Localization::SetLanguage(Localization::LanguageName(Thai));
    Localization::SetLanguageIndex(Thai);
    EXPECT_EQ(Localization::Get("mark"), Codepoints(U"\u0E1B\uF705"));
    // The last argument turns the Thai adjustment off and returns the text as the sheet has it.
    EXPECT_EQ(Localization::Get("mark", true, false), Codepoints(U"\u0E1B\u0E48"));
    // The Thai sheet has no such key, so the English text is returned, and no fault is recorded.
    EXPECT_EQ(Localization::Get("hello", true, false), "Hello {0}");
    EXPECT_EQ(Faults::Count(), 0u);
}

TEST(ThaiFontAdjuster, MarksMoveBesideTallAndFootedLetters) {
    struct Case {
        std::u32string in, out;
    };
    // Outputs from U+F700 up are private-use glyphs for shifted marks. After the tall letter
    // U+0E1B the tone mark moves, and a following U+0E33 is split into a mark and U+0E32. Below
    // the line there are two ways: U+0E0D and U+0E10 are swapped for other letter glyphs and the
    // vowel stays, while U+0E0E stays and its vowel is swapped.
    const Case cases[] = {
        {U"\u0E1B\u0E48", U"\u0E1B\uF705"},
        {U"\u0E01\u0E48", U"\u0E01\uF70A"},
        {U"\u0E01\u0E48\u0E33", U"\u0E01\u0E48\u0E33"},
        {U"\u0E1B\u0E48\u0E33", U"\u0E1B\uF711\uF713\u0E32"},
        {U"\u0E0D\u0E38", U"\uF70F\u0E38"},
        {U"\u0E10\u0E38", U"\uF700\u0E38"},
        {U"\u0E1B\u0E34", U"\u0E1B\uF701"},
        {U"\u0E0E\u0E38", U"\u0E0E\uF718"},
        {U"cat", U"cat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThaiFontAdjuster::Adjust(CodepointsToUtf8(c.in)), CodepointsToUtf8(c.out));
    // One Thai letter anywhere is enough.
    EXPECT_TRUE(ThaiFontAdjuster::IsThaiString(CodepointsToUtf8(U"a\u0E01")));
    EXPECT_FALSE(ThaiFontAdjuster::IsThaiString("cat"));
}
