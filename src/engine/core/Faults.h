#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// The one fault log. Anything the game could not find or do goes here with its path: a missing
// template, sprite, sound or text key, a failing routine or handler. The player never sees it;
// tests and the play driver fail on any entry.
class Faults {
public:
    struct Entry {
        std::string kind;
        std::string path;
        std::string message;
    };

    static void Report(std::string_view kind, std::string_view path, std::string_view message);
    static const std::vector<Entry>& Entries();
    static size_t Count();
    static void Clear();
    // While set, entries are also echoed to standard error as they arrive.
    static void SetEcho(bool echo);
    static std::string Describe(const Entry& entry);
};

} // namespace mb
