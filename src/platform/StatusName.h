#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace mb::dravell {

// A status is shown by its member name, or by its number when the set has no such member (the
// platform may send values newer than this program).
std::string StatusName(int32_t value, std::initializer_list<std::pair<int32_t, std::string_view>> members);

} // namespace mb::dravell
