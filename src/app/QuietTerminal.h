#pragma once

namespace mb {

// What a player's terminal shows: faults and what the game itself says. The engine's information
// lines and the sound system's complaints about a machine with no sound card are for whoever looks
// into a run, so they show only with --verbose.
class QuietTerminal {
public:
    static void Apply(bool verbose);
};

} // namespace mb
