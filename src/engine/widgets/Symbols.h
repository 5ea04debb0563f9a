#pragma once
#include <string>
#include <string_view>

namespace mb {

// Inline symbols: bare words of a label's text ("gold", "t_c1") drawn as sprites. A label that
// switches them on has every whole word that names one replaced, the longest name winning, so
// prose and cat names in other labels stay text. The table is content/ui/symbols.csv
// (word,atlas,sprite).
class Symbols {
public:
    struct Entry {
        std::string atlas;
        std::string sprite;
    };
    static void Add(std::string word, std::string atlas, std::string sprite);
    // The symbol whose word starts at text[at] and ends at a word's end: its length in
    // characters, 0 when none. Words must start at a word's start too.
    static size_t Match(std::u32string_view text, size_t at, const Entry** entry);
    static void Clear();
};

} // namespace mb
