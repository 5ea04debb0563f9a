#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// Web pages and mail open in the desktop's own opener, which gets the address as its one argument and
// never passes through a shell. Only http, https and mailto addresses are opened.
class Links {
public:
    static constexpr const char* DefaultOpener = "xdg-open";

    // False when the address is refused or the opener could not start.
    static bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);
    // The address a setting names when it is one that opens; empty when unset or refused, so that a
    // button to it can be hidden rather than left dead.
    static std::string ConfiguredAddress(std::string_view settingKey);
    // Addresses opened so far in this run; with no window they are only recorded here.
    static const std::vector<std::string>& Opened();
    // The program that opens links (tests put a recorder here).
    static void SetOpener(std::string program);
    static void Reset();
};

} // namespace mb
