/*
 * Small text helpers for logs and status names; the first match in a table wins, and no table
 * entry is needed for a number to be shown.
 */
#include "platform/StatusName.h"

namespace mb::dravell {

std::string StatusName(int32_t value, std::initializer_list<std::pair<int32_t, std::string_view>> members) {
    for (const auto& [number, name] : members)
        if (number == value) return std::string(name);
    return std::to_string(value);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Skips the first part, so "a" and "b" with "," give "a,b" and an empty list gives "".
        if (i) text += separator;
        text += parts[i];
    }
    return text;
}

} // namespace mb::dravell
