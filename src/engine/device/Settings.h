#pragma once
#include <string>
#include <string_view>

namespace mb {

// Addresses and keys of outside services, from <data>/settings.json. The file is made empty ("{}") on
// first run, and an empty setting sends nothing. A malformed file is a fault naming its line; the
// game then runs as if it were empty.
class Settings {
public:
    static constexpr const char* FileName = "settings.json";

    static void Load();
    // The setting's text; empty when unset. Numbers and switches read as their JSON text.
    static std::string Text(std::string_view key);
    static bool Has(std::string_view key);
    static void Reset();
};

} // namespace mb
