#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// The game manager's language: the one the texts, number forms and fonts follow for the run.
class GameLanguage : public MethodGroup<GameLanguage> {
public:
    // Arabic is known to the number forms but not offered; like no choice at all it falls back.
    static constexpr int Arabic = 101;
    static constexpr int English = 0;

    int languageIndex = English;

    // Switches the texts and number forms to a language number; a negative one or Arabic takes the
    // player's own language, which on this edition is English.
    void SetLanguage(int _languageIndex);
};

} // namespace mb
