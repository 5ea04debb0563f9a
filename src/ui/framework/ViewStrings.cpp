/*
 * Builds the shared texts on first request and keeps level texts and cat sprite names in maps that
 * live as long as the program. The track and volume words come from a small table searched by
 * language index on each call.
 */
#include "ui/framework/ViewStrings.h"

#include "foundation/Localization.h"

namespace mb {
namespace {

struct LanguageWords {
    int language;
    const char* track;
    const char* vol;
};
constexpr LanguageWords Words[] = {
    {5, "Track", "Lautstärke"}, {7, "Pista", "Vol"},  {8, "Track", "Vol"},
    {9, "Трек", "Vol"},         {10, "Lagu", "Vol"},  {11, "Traccia", "Vol"},
    {12, "ดนตรี", "ระดับเสียง"},   {14, "Track", "Ses"}, {100, "Track", "Volume"},
};
constexpr LanguageWords DefaultWords{-1, "Track", "Vol"};

// A language without a row, or no language index at all, gets DefaultWords.
const LanguageWords& CurrentWords() {
    if (auto index = Localization::LanguageIndex())
        for (const LanguageWords& words : Words)
            if (words.language == *index) return words;
    return DefaultWords;
}

// Fills the first {0}, so 7 turns "cat{0}" into "cat7". The pattern must contain it: otherwise
// find gives npos and replace throws std::out_of_range.
std::string Fill(const char* pattern, int value) {
    std::string text = pattern;
    text.replace(text.find("{0}"), 3, std::to_string(value));
    return text;
}

} // namespace

std::map<int, std::string>& ViewStrings::Dic_LevelTexts() {
    static std::map<int, std::string> texts;
    return texts;
}

std::map<int, std::string>& ViewStrings::Dic_CatIconSpriteNames() {
    static std::map<int, std::string> names;
    return names;
}

const std::string& ViewStrings::LevelText(int level) {
    static std::string language;
    std::map<int, std::string>& texts = Dic_LevelTexts();
    if (language != Localization::language()) {
        // Clearing ends the life of every string handed out before, so callers must not keep a
        // returned reference across a language change. Adding levels does not disturb the others,
        // as map entries stay in place.
        texts.clear();
        language = Localization::language();
    }
    auto [at, added] = texts.try_emplace(level);
    if (added) at->second = Localization::Format(LevelKey, Localization::Change_ThousandSeparator(level));
    return at->second;
}

const std::string& ViewStrings::CatIconSpriteName(int catType) {
    auto [at, added] = Dic_CatIconSpriteNames().try_emplace(catType);
    if (added) at->second = Fill(CatIconSpriteNameFormat, catType);
    return at->second;
}

std::string ViewStrings::TextTrack() {
    return CurrentWords().track;
}

std::string ViewStrings::TextVol() {
    return CurrentWords().vol;
}

} // namespace mb
