#pragma once
#include <string>
#include <string_view>

namespace mb {

// Thai marks stacked above and below a consonant collide in the game's fonts unless they are
// moved to the positioned variants at U+F700 to U+F718, chosen from the letters around them. The
// labels map them back before shaping.
class ThaiFontAdjuster {
public:
    static std::string Adjust(std::string_view text);
    static bool IsThaiString(std::string_view text);
};

} // namespace mb
