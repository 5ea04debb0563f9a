#pragma once
#include "engine/core/Format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// How every text shown is fetched: by key from the text table in the chosen language, with the
// Thai marks moved for the game's fonts, patterns filled, whole numbers grouped and percentages
// written the way each language writes them.
class Localization {
public:
    // The game's language numbers (defLanguage), told by the game manager once it has chosen one.
    // Until then numbers are written with plain digits and Thai is left as it is.
    static std::optional<int> LanguageIndex();
    static void SetLanguageIndex(std::optional<int> index);
    // The folder name of a language number, as the text table names it; English for an unknown one.
    static std::string_view LanguageName(int index);

    // The language folder the texts come from.
    static const std::string& language();
    static void SetLanguage(std::string_view name);

    // The text of key. Texts drawn by the game's own labels pass langConvert true; texts handed to
    // the device (notifications) pass false, since the device's fonts need no adjustment.
    static std::string Get(std::string_view key, bool warnIfMissing = true, bool langConvert = true);
    // The text of key with {0}, {1}, ... filled; the arguments themselves are not adjusted.
    static std::string FormatList(std::string_view key, const std::vector<FormatArg>& args,
                                  bool langConvert = true);
    template <class... Args>
    static std::string Format(std::string_view key, Args&&... args) {
        return FormatList(key, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...}, true);
    }
    // "Does this key exist": true for the key or its " Mobile" variant. Logs nothing.
    static bool Exists(std::string_view key);

    // A whole number grouped by language; a negative number is the empty text.
    static std::string Change_ThousandSeparator(int64_t value);
    // A text followed by a percentage ("Gold+ 12.5%", "Gold+ 12,5 %"); [b] tags with useBold.
    static std::string LocalPercentText(std::string_view _str, float percentValue, bool useBold);
};

} // namespace mb
