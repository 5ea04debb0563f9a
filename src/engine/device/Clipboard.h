#pragma once
#include <string>
#include <string_view>

namespace mb {

// The desktop clipboard; with no window, one kept inside the game.
class Clipboard {
public:
    static void Set(std::string_view text);
    static std::string Get();
};

} // namespace mb
