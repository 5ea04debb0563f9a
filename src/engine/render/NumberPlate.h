#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mb {

// The level plates of signs ("lv128"): the number in rounded ink strokes on a cream plate, drawn as
// SVG so that no font is needed. Nothing for a name that is not "lv" and digits.
std::optional<std::string> NumberPlateSvg(std::string_view tileName);

// The variable a place's model takes its sign's level in.
constexpr const char* SignLevelVariable = "lv";

} // namespace mb
