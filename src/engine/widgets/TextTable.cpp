/*
 * Looks up texts by key from CSV files that are read lazily, on the first lookup that needs them.
 * One shared State keeps the chosen language and two caches, one for that language and one for
 * English. Find asks the chosen texts first and English second, and Get adds the fault report and
 * the fallback to the key. Changing the language drops one cache, Reset drops both, and each
 * raises the version.
 */
#include "engine/widgets/TextTable.h"

#include "engine/core/Content.h"
#include "engine/core/Csv.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace mb {
namespace {

constexpr std::string_view TextFolder = "text/";
constexpr std::string_view KeyColumn = "key";
constexpr std::string_view TextColumn = "text";

// The transparent tag, together with equal_to<>, lets find take a string_view without building a
// std::string for each lookup.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using Texts = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

struct State {
    std::string language{TextTable::English};
    // Unset means not read yet, which differs from read and found empty. It stays unset while the
    // language is English.
    std::optional<Texts> chosen;
    std::optional<Texts> english;
    int version = 0;
};

State& Current() {
    static State state;
    return state;
}

[[maybe_unused]] const bool resetHooked = [] {
    Engine::OnReset(TextTable::Reset);
    return true;
}();

void ReadArea(const std::filesystem::path& file, const std::string& shownName, Texts& into) {
    auto text = Content::ReadFile(file.string());
    if (!text) {
        Faults::Report("text", shownName, "cannot be read");
        return;
    }
    CsvTable table = ParseCsv(*text);
    if (!table.ok()) {
        Faults::Report("text", shownName + ":" + std::to_string(table.errorLine), table.error);
        return;
    }
    if (table.rows.empty() ||
        table.rows[0].cells != std::vector<std::string>{std::string(KeyColumn), std::string(TextColumn)}) {
        Faults::Report("text", shownName + ":1", "the header must be \"key,text\"");
        return;
    }
    // A bad row is reported and skipped while the rest still load; a bad header or a parse error
    // drops the whole file.
    for (size_t i = 1; i < table.rows.size(); ++i) {
        const CsvRow& row = table.rows[i];
        std::string where = shownName + ":" + std::to_string(row.line);
        if (row.cells.size() != 2) {
            Faults::Report("text", where, "a row holds a key and a text");
            continue;
        }
        if (row.cells[0].empty()) {
            Faults::Report("text", where, "a row without a key");
            continue;
        }
        // emplace does not overwrite, so the first text given for a key wins; with the areas
        // sorted, that is the one in the file whose name sorts first.
        if (!into.emplace(row.cells[0], row.cells[1]).second)
            Faults::Report("text", where, "key \"" + row.cells[0] + "\" is given twice");
    }
}

// Every area of one language, in name order so that a repeated key is told of the same way each run.
Texts ReadLanguage(const std::string& language) {
    Texts texts;
    std::string folder = std::string(TextFolder) + language;
    std::error_code error;
    std::vector<std::filesystem::path> areas;
    // Given an error code, the iterator does not throw for a folder that cannot be opened: the
    // loop runs zero times and the language has no texts.
    for (const auto& entry : std::filesystem::directory_iterator(Content::PathOf(folder), error))
        if (entry.is_regular_file() && entry.path().extension() == ".csv") areas.push_back(entry.path());
    std::sort(areas.begin(), areas.end());
    for (const auto& area : areas)
        ReadArea(area, folder + "/" + area.filename().string(), texts);
    return texts;
}

const Texts& EnglishTexts() {
    State& state = Current();
    if (!state.english) state.english = ReadLanguage(std::string(TextTable::English));
    return *state.english;
}

const Texts& ChosenTexts() {
    State& state = Current();
    if (state.language == TextTable::English) return EnglishTexts();
    if (!state.chosen) state.chosen = ReadLanguage(state.language);
    return *state.chosen;
}

// An empty text counts as missing, so a row left untranslated falls through to English.
const std::string* NonEmpty(const Texts& texts, std::string_view key) {
    auto found = texts.find(key);
    return found != texts.end() && !found->second.empty() ? &found->second : nullptr;
}

} // namespace

const std::string& TextTable::Language() {
    return Current().language;
}

void TextTable::SetLanguage(std::string_view language) {
    State& state = Current();
    if (state.language == language) return;
    state.language = std::string(language);
    state.chosen.reset();
    ++state.version;
}

int TextTable::Version() {
    return Current().version;
}

// The pointer leads into a cached map and holds only until a change of language or a Reset drops
// that map.
const std::string* TextTable::Find(std::string_view key) {
    if (const std::string* text = NonEmpty(ChosenTexts(), key)) return text;
    return NonEmpty(EnglishTexts(), key);
}

bool TextTable::Exists(std::string_view key) {
    return !key.empty() && Find(key) != nullptr;
}

std::string TextTable::Get(std::string_view key) {
    if (key.empty()) return {};
    if (const std::string* text = Find(key)) return *text;
    Faults::Report("text key", key, "missing in " + Current().language + " and English");
    return std::string(key);
}

void TextTable::Reset() {
    State& state = Current();
    state.language = std::string(English);
    state.chosen.reset();
    state.english.reset();
    ++state.version;
}

} // namespace mb
