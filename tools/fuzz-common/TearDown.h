#pragma once
// A fuzz tool ends the game as the game's own main does: torn down while everything it joined (the
// window's and the application's listener lists, the ports) is still there. Replaying files, main
// does it when they are read; under libFuzzer, which ends the process itself, at exit, registered
// once the first input has played: every list the game joined by then was made before it and so
// goes after it.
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
