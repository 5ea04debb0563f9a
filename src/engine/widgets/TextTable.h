#pragma once
#include <string>
#include <string_view>

namespace mb {

// Every text a player reads, by key, in the chosen language. The texts live in
// content/text/<language>/<area>.csv, the language named by its code (en, ko, fr ...), each file
// with the header "key,text"; any number of areas make up one language. A key with no text in the
// chosen language shows the English text; a key that English lacks too shows as itself and goes
// to the fault log.
class TextTable {
public:
    static constexpr std::string_view English = "en";

    // The language whose folder texts come from; English until told otherwise.
    static const std::string& Language();
    static void SetLanguage(std::string_view language);
    // Grows with every change of language, so that a text looked up by key can tell it is stale.
    static int Version();

    // The text of key; an empty key is an empty text.
    static std::string Get(std::string_view key);
    // The text of key, or null when neither the language nor English has it. Logs nothing.
    static const std::string* Find(std::string_view key);
    // "Does this key exist": logs nothing.
    static bool Exists(std::string_view key);

    // Forgets what was read, so that the next lookup reads the folders again.
    static void Reset();
};

} // namespace mb
