#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mb::dravell {

// A status is shown by its member name, or by its number when the set has no such member (the
// platform may send values newer than this program).
std::string StatusName(int32_t value, std::initializer_list<std::pair<int32_t, std::string_view>> members);

// A flag as the platform's texts write it: "True" or "False".
const char* TrueFalse(bool value);
// Texts joined with a separator between them.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator);

} // namespace mb::dravell
