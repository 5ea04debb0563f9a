#pragma once
// A fuzz tool ends the game as the game's own main does: torn down while everything it joined is
// still there. Replaying files, main does it when they are read. Under libFuzzer, which ends the
// process itself with exit(), it happens at exit, registered once the first input has played; the
// fuzz preset builds with no static destructors, so whatever an input made static, early or late in
// the campaign, is still whole when the teardown comes.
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
