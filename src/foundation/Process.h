#pragma once
#include "engine/core/Routine.h"

namespace mb {

// The shared waits of every routine, one per whole millisecond of duration: two requests that
// fall in the same millisecond share the wait made for the first. A routine waits with
// `co_await Process::WaitSeconds(0.5f)`; a null wait is one frame.
class Process {
public:
    static const mb::WaitSeconds* WaitSeconds(float seconds);
    static WaitEndOfFrame EndOfFrame() { return {}; }
    // Waits made so far, for the reset between runs and for tests.
    static size_t Count();
    static void Reset();
};

} // namespace mb
