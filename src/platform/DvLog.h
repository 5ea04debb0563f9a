#pragma once
#include <string_view>

namespace mb::dravell {

// The platform layer's own log lines, each marked so that they can be told apart in the engine log.
// Nothing that identifies or authenticates a player beyond its ids is ever written through it.
class DvLog {
public:
    static constexpr std::string_view Prefix = "KESTO_DRAVELL__DvLog - ";
    static void Log(std::string_view message);
};

} // namespace mb::dravell
