#pragma once
#include <cstdint>
#include <string>

namespace mb {

// How this run of the game was started.
struct GameOptions {
    std::string dataDir;
    // A real game server's address; empty means the built-in local one.
    std::string server;
    bool tester = false;
    uint64_t seed = 1;
    // No window: the play driver and the tools.
    bool headless = false;
};

} // namespace mb
