#pragma once
#include <string>
#include <string_view>

namespace mb {

// Addresses and keys of outside services, from <data>/settings.json. The file is made empty ("{}") on
// first run, and an empty setting sends nothing. A malformed file is a fault naming its line; the
// game then runs as if it were empty. A key holding a list, an object or null is a fault and is
// left out.
class Settings {
public:
    static constexpr const char* FileName = "settings.json";

    static void Load();
    // Takes the settings from text, as if the file at path held it. Only texts, numbers and
    // switches are settings; a document nested deeper than any settings file is refused whole.
    static void LoadText(std::string_view text, const std::string& path);
    // The setting's text; empty when unset. Numbers and switches read as their JSON text.
    static std::string Text(std::string_view key);
    static bool Has(std::string_view key);
    static void Reset();
};

} // namespace mb
