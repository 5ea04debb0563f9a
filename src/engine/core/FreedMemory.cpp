// Memory the game has freed goes back to the system. Loading a town builds models, packs atlases and
// compiles programs in buffers that are let go at once, but the allocator keeps those pages for
// itself: without this the process stays as large as its busiest moment. Checked at most once a
// second, at the end of a frame; the pages go back when enough more lie free than when they last did.
#include "engine/core/Engine.h"

#include <chrono>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mb {
namespace {

#if defined(__GLIBC__)
constexpr auto CheckEvery = std::chrono::seconds(1);
// Less than this lying free is not worth the walk through the allocator's pages.
constexpr size_t WorthReturning = size_t(8) << 20;

std::chrono::steady_clock::time_point lastCheck;
// What lay free when the pages last went back, or less once some of it was taken again.
size_t freeWhenReturned = 0;

void ReturnFreedMemory() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastCheck < CheckEvery) return;
    lastCheck = now;
    const size_t free = mallinfo2().fordblks;
    if (free < freeWhenReturned) {
        freeWhenReturned = free;
    } else if (free - freeWhenReturned >= WorthReturning) {
        malloc_trim(0);
        freeWhenReturned = free;
    }
}

const bool registered = [] {
    Engine::AddSystem(Engine::Phase::EndOfFrame, "freed memory", ReturnFreedMemory);
    return true;
}();
#endif

} // namespace
} // namespace mb
