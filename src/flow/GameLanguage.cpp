#include "flow/GameLanguage.h"

#include "foundation/Localization.h"

namespace mb {

void GameLanguage::SetLanguage(int _languageIndex) {
    if (_languageIndex < 0 || _languageIndex == Arabic) _languageIndex = English;
    languageIndex = _languageIndex;
    Localization::SetLanguageIndex(languageIndex);
    Localization::SetLanguage(Localization::LanguageName(languageIndex));
}

} // namespace mb
