#pragma once
#include <cstdint>
#include <string>

namespace mb {

// The date a headless run starts on unless told otherwise: the play driver's, and the end of the
// pace tool's run, so that a town it leaves behind opens there as it was left.
inline constexpr const char* HeadlessStartDate = "2027-01-31T12:00:00Z";

// How this run of the game was started.
struct GameOptions {
    std::string dataDir;
    // A real game server's address; empty means the built-in local one.
    std::string server;
    bool tester = false;
    uint64_t seed = 1;
    // No window: the play driver and the tools.
    bool headless = false;
    // The scene the game opens on; empty is the game's own first scene. The play driver opens the
    // platform's sample straight away, as its own app would, so that the town's start-up never
    // tidies away the sample's slots.
    std::string firstScene;
};

} // namespace mb
