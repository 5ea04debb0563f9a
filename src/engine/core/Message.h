#pragma once
#include "engine/core/Object.h"

#include <string>
#include <variant>

namespace mb {

// The one optional argument a message or a bound handler carries.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, ObjectId>;

} // namespace mb
