// Every ability line of the shipped sheets reads in every language of the game as the screens show
// it: the item, gacha and skill screens with a line break before the value, the collection with
// three blanks.
#include "economy/Abilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "foundation/AssetManager.h"
#include "foundation/Localization.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace mb;

namespace {

// The language numbers that have a text folder of their own.
constexpr int Languages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 101};
constexpr const char* Separators[] = {"\n", "   "};
constexpr int FirstLevel = 1;

class AbilityLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Faults::Clear();
    }
    void TearDown() override {
        Localization::SetLanguageIndex(0);
        Localization::SetLanguage(Localization::LanguageName(0));
        Engine::Reset();
        Faults::Clear();
    }
    static void Speak(int language) {
        Localization::SetLanguageIndex(language);
        Localization::SetLanguage(Localization::LanguageName(language));
    }
    static std::string Line(int ability, const char* separator) {
        return Abilities::Instance().GetAbilityTxt(ability, FirstLevel, separator);
    }
};

// The percentage brings its own "+": a line that writes one more before it reads "+ + 10,0%". The
// value stands in bold wherever the English line shows one, and no placeholder is left unfilled.
TEST_F(AbilityLinesTest, EveryLineShowsItsValueWithOneSignInEveryLanguage) {
    const auto& rows = AssetManager::Instance().asset_ability.list;
    ASSERT_FALSE(rows.empty());
    for (const char* separator : Separators) {
        Speak(0);
        std::map<int, bool> showsValue;
        for (const auto* row : rows)
            showsValue[row->index] = Line(row->index, separator).find("[b]") != std::string::npos;
        for (int language : Languages) {
            Speak(language);
            for (const auto* row : rows) {
                const std::string line = Line(row->index, separator);
                const auto where = [&] {
                    return std::string(Localization::LanguageName(language)) + " ability " +
                           std::to_string(row->index) + ": \"" + line + "\"";
                };
                EXPECT_LE(std::count(line.begin(), line.end(), '+'), 1) << where();
                EXPECT_EQ(line.find('{'), std::string::npos) << where();
                EXPECT_EQ(line.find("[b]") != std::string::npos, showsValue[row->index]) << where();
            }
        }
    }
    EXPECT_EQ(Faults::Count(), 0u);
}

} // namespace
