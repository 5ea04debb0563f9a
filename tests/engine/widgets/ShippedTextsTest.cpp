/*
 * Holds every language's CSV texts against the English ones. The files under text/en decide which
 * areas are compared. The parameterized test runs once per entry of Languages, reads both tables
 * of an area into maps, walks the English keys to find missing, wrongly marked or untranslated
 * texts, then walks the language's keys to find extra ones. Problems are recorded without
 * stopping, so one run lists the gaps of a whole language. An area file that exists only in
 * another language is not looked at, because the area names come from English alone.
 */
#include "engine/core/Content.h"
#include "engine/core/Csv.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace mb;

namespace {

// Every language the game has texts for, by its text folder.
const std::vector<std::string> Languages = {"ko", "ja",      "zh-Hans", "de", "fr", "es", "pt", "ru", "it",
                                            "vi", "zh-Hant", "es-419",  "th", "tr", "pl", "id", "ar"};

// Texts that read the same in English and in a language: names, and words the language shares.
// "*" is every language.
const std::map<std::string, std::string> SameWords = {
    {"Mossbrook", "*"},
    {"Twitter", "*"},
    {"TikTok", "*"},
    {"Zzz", "de fr es es-419 pt id it tr ar"},
    {"Splash!", "it"},
    {"Menu", "fr it pt vi pl id"},
    {"Bonus", "de fr it tr pl id"},
    {"Pass", "de fr it"},
    {"Album", "de fr it vi pl id"},
    {"Extras", "de es es-419 fr pt"},
    {"Tipi", "de es es-419 fr pt pl id"},
    {"Robot", "es es-419 fr it vi tr pl id"},
    {"Drone", "fr it pt id"},
    {"Cloud", "de fr it id"},
    {"Tester", "de it pt pl"},
    {"Ukulele", "de it pt tr pl id"},
    {"Macaron", "de es es-419 fr it pt"},
    {"Afro", "de es es-419 fr it pt tr pl id"},
    {"Miso", "de es es-419 fr it pt vi tr pl id"},
    {"{0} h", "es es-419 fr it pt"},
    {"{0} min", "es es-419 fr it pt pl"},
    {"{0} s", "es es-419 fr it pt pl"},
    {"{0} d", "es es-419 pt pl"},
    {"Chef", "es es-419 fr"},
    {"Sardine", "de fr"},
    {"Pudding", "de fr"},
    {"Aquarium", "de fr"},
    {"Collections", "fr"},
    {"Options", "fr"},
    {"Tables", "fr"},
    {"Photo", "fr"},
    {"Coupon", "fr"},
    {"Look", "fr"},
    {"Looks", "fr"},
    {"Biscuit", "fr"},
    {"Roses", "fr"},
    {"Trampoline", "fr"},
    {"Mug", "fr"},
    {"Sofa", "de pl id"},
    {"Pilot", "de tr pl id"},
    {"Gold", "de"},
    {"+{0} Bonus", "de tr"},
    {"April", "de id"},
    {"August", "de"},
    {"September", "de id"},
    {"November", "de id"},
    {"Interior", "es es-419 pt id"},
    {"Visor", "es es-419"},
    {"Timer", "it"},
    {"Account", "it"},
    {"Passes", "pt"},
    {"Scooter", "tr"},
    {"Limit", "pl"},
    {"Headset", "id"},
    {"Level", "id"},
    {"∞", "*"},
};

// Cat breeds keep their names wherever the Latin alphabet is written.
const std::set<std::string> BreedLanguages = {"de", "es", "es-419", "fr", "it", "pt",
                                              "vi", "tr", "pl",     "id", "ar"};
// Matched against the whole text, letter for letter: "Maine Coon" may stay as it is in German,
// while a sentence that contains the name must still differ from the English one.
const std::set<std::string> Breeds = {"Bobtail",
                                      "Ragdoll",
                                      "Manx",
                                      "LaPerm",
                                      "Korat",
                                      "Ragamuffin",
                                      "Snowshoe",
                                      "Ocicat",
                                      "Singapura",
                                      "Sphynx",
                                      "Bombay",
                                      "Bengal",
                                      "Somali",
                                      "Chinchilla",
                                      "Maine Coon",
                                      "Selkirk Rex",
                                      "Devon Rex",
                                      "Dragon Li",
                                      "Chartreux",
                                      "Birman",
                                      "Abyssinian",
                                      "Exotic Shorthair",
                                      "Balinese",
                                      "Burmese",
                                      "Siamese",
                                      "Havana Brown",
                                      "British Shorthair",
                                      "American Shorthair"};

using Texts = std::map<std::string, std::string>;

// Directory order is unspecified, so the names are sorted to keep failures in the same order from
// run to run. If text/en cannot be opened, the iterator throws and the test fails there.
std::vector<std::string> Areas() {
    std::vector<std::string> areas;
    for (const auto& entry : std::filesystem::directory_iterator(Content::PathOf("text/en")))
        if (entry.path().extension() == ".csv") areas.push_back(entry.path().stem().string());
    std::sort(areas.begin(), areas.end());
    return areas;
}

// A missing or malformed file is recorded as a failure and gives an empty map instead of ending
// the test. For a translation, each English key of that area is then reported as having no text as
// well, so look at the first failure of an area before the rest.
Texts ReadArea(const std::string& language, const std::string& area) {
    Texts texts;
    std::string where = "text/" + language + "/" + area + ".csv";
    auto file = Content::ReadText(where);
    if (!file) {
        ADD_FAILURE() << where << " is missing";
        return texts;
    }
    CsvTable table = ParseCsv(*file);
    if (!table.ok()) {
        ADD_FAILURE() << where << ":" << table.errorLine << " " << table.error;
        return texts;
    }
    // Row 0 is the header. A row without exactly two cells is left out with no failure here: in a
    // translation its key then shows up as missing, in English the key drops out of the
    // comparison. A repeated key keeps its last text.
    for (size_t i = 1; i < table.rows.size(); ++i)
        if (table.rows[i].cells.size() == 2) texts[table.rows[i].cells[0]] = table.rows[i].cells[1];
    return texts;
}

// The "{0}" places, the markup and the inline symbols that read as no word (h_half, t_c1) of a
// text, in order of their kind; the order within a sentence may change with the language.
std::multiset<std::string> Marks(const std::string& text) {
    // Static, so the pattern is compiled only once. In the raw string, \\n matches a backslash
    // followed by the letter n as written in the CSV, not a real line break. "<b>{0}</b> h_half"
    // gives four marks: <b>, {0}, </b> and h_half. The multiset keeps repeats, so a translation
    // that uses {0} once where English uses it twice does not match.
    static const std::regex mark(R"(\{\d+\}|\[[^\]]*\]|<[^>]*>|\\n|\b[a-z]+_[a-z0-9_]+\b)");
    std::multiset<std::string> marks;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        marks.insert(it->str());
    return marks;
}

// Tells whether a text may equal its English source in this language. "Menu" passes for fr but not
// for de, which its list leaves out.
bool SameWord(const std::string& language, const std::string& text) {
    if (BreedLanguages.count(language) && Breeds.count(text)) return true;
    auto found = SameWords.find(text);
    if (found == SameWords.end()) return false;
    if (found->second == "*") return true;
    // Spaces on both ends let the first and last codes match like those in the middle, and make
    // the search hit whole codes only: "es" is not found inside "es-419".
    std::string spaced = " " + found->second + " ";
    return spaced.find(" " + language + " ") != std::string::npos;
}

class ShippedTextsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

} // namespace

TEST_P(ShippedTextsTest, EveryEnglishTextIsTranslatedWithItsPlacesAndMarkup) {
    const std::string& language = GetParam();
    for (const std::string& area : Areas()) {
        // English is read again for each language, so an error in an English file fails every
        // language's test, not just one.
        Texts english = ReadArea("en", area);
        Texts texts = ReadArea(language, area);
        for (const auto& [key, text] : english) {
            auto found = texts.find(key);
            // An empty text counts as missing. The continue is needed because found may be the end
            // iterator, which the checks below would dereference.
            if (found == texts.end() || found->second.empty()) {
                ADD_FAILURE() << language << "/" << area << ": no text for " << key;
                continue;
            }
            EXPECT_EQ(Marks(found->second), Marks(text)) << language << "/" << area << ": " << key;
            if (found->second == text && !SameWord(language, text))
                ADD_FAILURE() << language << "/" << area << ": " << key << " is still English: " << text;
        }
        // The other direction: a key renamed or removed in English but left behind in a
        // translation is caught here.
        for (const auto& [key, text] : texts)
            EXPECT_TRUE(english.count(key))
                << language << "/" << area << ": " << key << " is not an English key";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTextsTest, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // GoogleTest allows only letters, digits and underscores in parameter
                             // names, so "zh-Hans" becomes "zh_Hans". The results must also stay
                             // distinct, so two codes may not differ only by a hyphen and an
                             // underscore.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
