#include "platform/StatusName.h"

namespace mb::dravell {

std::string StatusName(int32_t value, std::initializer_list<std::pair<int32_t, std::string_view>> members) {
    for (const auto& [number, name] : members)
        if (number == value) return std::string(name);
    return std::to_string(value);
}

} // namespace mb::dravell
