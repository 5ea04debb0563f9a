#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

namespace dravell {
struct Locale;
}

// The game manager's language: the one the texts, number forms and fonts follow for the run.
class GameLanguage : public MethodGroup<GameLanguage> {
public:
    // Arabic is known to the number forms but not offered; like no choice at all it falls back.
    static constexpr int Arabic = 101;
    static constexpr int English = 0;

    int languageIndex = English;

    // Switches the texts and number forms to a language number; a negative one or Arabic takes the
    // language of the player's platform locale.
    void SetLanguage(int _languageIndex);
    // The language of a platform locale, by its language code (and for Spanish its country);
    // English for any other.
    static int Convert_BCP47ToDefLanguage(const dravell::Locale& localeData);
    // The font a language's texts are drawn with, by the name labels give it: English and Korean
    // take the second face chain, Thai and Polish their own, the others the main one.
    static const char* GetTrueTypeFont(int index);
    const char* GetTrueTypeFont() const { return GetTrueTypeFont(languageIndex); }
    // The shop screens' plain font.
    static const char* GetDefaultFont();
};

} // namespace mb
