/*
 * Keeps a table of words that stand for sprites and finds the longest one that starts at a given
 * place in a text. The first Match fills the table from the CSV file through Add, so rows read
 * then replace entries added earlier under the same word. Clear empties it and lets the next Match
 * read the file again.
 */
#include "engine/widgets/Symbols.h"

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Utf.h"

#include <map>
#include <sstream>

namespace mb {
namespace {

constexpr const char* TableFile = "ui/symbols.csv";

struct Table {
    bool loaded = false;
    std::map<std::u32string, Symbols::Entry, std::less<>> entries;
    size_t longest = 0;
};

Table& T() {
    static Table table;
    return table;
}

const bool resetHook = [] {
    Engine::OnReset([] { Symbols::Clear(); });
    return true;
}();

bool IsWordCharacter(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           c >= 0x80;
}

void Load() {
    Table& t = T();
    if (t.loaded) return;
    // Set before reading, so a missing file is not looked for again until Clear.
    t.loaded = true;
    auto text = Content::ReadText(TableFile);
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 || line.empty()) continue; // the header
        std::istringstream fields(line);
        std::string word, atlas, sprite;
        std::getline(fields, word, ',');
        std::getline(fields, atlas, ',');
        std::getline(fields, sprite, ',');
        if (word.empty() || atlas.empty() || sprite.empty()) {
            Faults::Report("symbols", "content/" + std::string(TableFile) + ":" + std::to_string(number),
                           "a row needs word, atlas and sprite");
            continue;
        }
        Symbols::Add(word, atlas, sprite);
    }
}

} // namespace

void Symbols::Add(std::string word, std::string atlas, std::string sprite) {
    std::u32string key = Utf8ToCodepoints(word);
    T().longest = std::max(T().longest, key.size());
    T().entries[std::move(key)] = {std::move(atlas), std::move(sprite)};
}

size_t Symbols::Match(std::u32string_view text, size_t at, const Entry** entry) {
    Load();
    const Table& t = T();
    if (at > 0 && IsWordCharacter(text[at - 1])) return 0;
    // Tried from the longest word down. With "gold" in the table, "golden" gives no match at
    // length 4, because the "e" after it continues the word.
    for (size_t length = std::min(t.longest, text.size() - at); length > 0; --length) {
        if (at + length < text.size() && IsWordCharacter(text[at + length])) continue;
        auto it = t.entries.find(text.substr(at, length));
        if (it == t.entries.end()) continue;
        *entry = &it->second;
        return length;
    }
    return 0;
}

// Entry pointers handed out by Match survive a later Add, since map nodes stay put, but not this.
void Symbols::Clear() {
    T() = Table{};
}

} // namespace mb
