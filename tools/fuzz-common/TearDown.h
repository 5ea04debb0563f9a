#pragma once
// A fuzz tool ends the game as the game's own main does: torn down while everything it joined is
// still there. Replaying files, main does it when they are read; under libFuzzer, which ends the
// process itself, at exit, once the first input has played (the lists a game object joins, the
// window's and the application's, are never destroyed, so the order of what goes at exit does not
// matter to them).
#include "engine/core/Engine.h"

#include <cstdlib>

namespace mb::fuzz {

inline void TearDown() {
    Engine::Reset();
}

// Called at the end of every input.
inline void TearDownAtExitOnce() {
#ifdef MB_FUZZING
    static const bool registered = [] { return std::atexit(TearDown) == 0; }();
    (void)registered;
#endif
}

} // namespace mb::fuzz
