/*
 * Chooses the game's language and spreads the choice to texts, number forms, label fonts and the
 * stage's picture words. A missing or unsupported choice is first replaced by the language of the
 * player's platform locale, and English stands in when that gives no match. The font choice
 * depends on the language number alone.
 */
#include "flow/GameLanguage.h"

#include "engine/widgets/Fonts.h"
#include "flow/DravellEventHandler.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "platform/DravellSdkTypes.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <string_view>

namespace mb {
namespace {

using L = defLanguage;

// The language codes a locale may carry, and their languages; Spanish goes by its country.
constexpr std::pair<std::string_view, int> Languages[] = {{"ko", L::Korean},
                                                          {"ja", L::Japanese},
                                                          {"zh-Hans", L::ChineseSimplified},
                                                          {"zh-Hant", L::ChineseTraditional},
                                                          {"de", L::German},
                                                          {"fr", L::French},
                                                          {"pt", L::Portuguese},
                                                          {"ru", L::Russian},
                                                          {"id", L::Indonesian},
                                                          {"it", L::Italian},
                                                          {"th", L::Thai},
                                                          {"vi", L::Vietnamese},
                                                          {"tr", L::Turkish},
                                                          {"pl", L::Polish}};
constexpr std::string_view SpanishCode = "es";
// Spain and the countries that speak its Spanish; every other takes the Latin American one.
constexpr std::string_view SpainsSpanish[] = {"ES", "GQ", "PH", "AD"};

constexpr const char* MainFont = "japanese";
constexpr const char* SecondFont = "second";
constexpr const char* ThaiFont = "thai";
constexpr const char* PolishFont = "polish";

// Before the event handler exists or a profile is known there is no locale to read, so English is
// used.
int ProfileLanguage() {
    DravellEventHandler* handler = DravellEventHandler::instance();
    if (!handler || !handler->CurState.currentProfile) return GameLanguage::English;
    return GameLanguage::Convert_BCP47ToDefLanguage(handler->CurState.currentProfile->locale);
}

} // namespace

void GameLanguage::SetLanguage(int _languageIndex) {
    // The replacement comes before anything is stored, so the steps below all see the same final
    // number. For example, -1 with a profile locale of "es" and country "MX" becomes
    // Spanish_Latam.
    if (_languageIndex < 0 || _languageIndex == Arabic) _languageIndex = ProfileLanguage();
    languageIndex = _languageIndex;
    Localization::SetLanguageIndex(languageIndex);
    Localization::SetLanguage(Localization::LanguageName(languageIndex));
    // Every label of the ordinary font is drawn in the new language's face from its next frame.
    Fonts::SetLanguageSlot(Fonts::SlotNamed(GetTrueTypeFont(languageIndex)));
    // The words rising over the stage are pictures, written again in the new language.
    if (UI_Stage* hud = UI_Stage::Instance()) hud->SetTxtParticle();
}

// Codes must match exactly, capitals included: "zh-Hans" is found, while a bare "zh" ends as
// English. Spanish is settled before the table, since it alone needs the country: "AD" gives
// Spanish, and an empty country gives Spanish_Latam.
int GameLanguage::Convert_BCP47ToDefLanguage(const dravell::Locale& localeData) {
    if (localeData.language == SpanishCode) {
        const auto* spain = std::find(std::begin(SpainsSpanish), std::end(SpainsSpanish), localeData.country);
        return spain != std::end(SpainsSpanish) ? L::Spanish : L::Spanish_Latam;
    }
    for (auto [code, language] : Languages)
        if (localeData.language == code) return language;
    return English;
}

const char* GameLanguage::GetTrueTypeFont(int index) {
    switch (index) {
    case L::Thai:
        return ThaiFont;
    case L::Polish:
        return PolishFont;
    case L::English:
    case L::Korean:
        return SecondFont;
    default:
        // This range relies on the numeric order of the language constants, so a language added
        // between Japanese and Spanish_Latam gets the main font unless it has its own case above.
        // Numbers outside the range, except Arabic, fall to the second font.
        const bool main = (index >= L::Japanese && index <= L::Spanish_Latam) || index == Arabic;
        return main ? MainFont : SecondFont;
    }
}

const char* GameLanguage::GetDefaultFont() {
    return MainFont;
}

} // namespace mb
