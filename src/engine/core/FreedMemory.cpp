// Memory the game has freed goes back to the system. Loading a town builds models, packs atlases and
// compiles programs in buffers that are let go at once, and the software renderer sorts a frame's
// triangles in memory it frees when drawn, but the allocator keeps those pages for itself: without
// this the process stays as large as its busiest moment. Checked at most once a second, at the end
// of a frame; the pages go back when enough lies free and the process has grown by as much since
// they last did. What lies free is no measure of that alone: pages handed back stay counted as
// free, and a frame that writes into them again makes them resident with nothing more free. Pages
// taken straight back were in use every frame (the renderer's, drawing each frame in a window):
// the looks then come further apart, so that handing them back and taking them again costs little.
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace mb {
namespace {

#if defined(__GLIBC__)
constexpr auto CheckEvery = std::chrono::seconds(1);
// Less than this lying free, or grown since the last time, is not worth the walk through the
// allocator's pages.
constexpr size_t WorthReturning = size_t(8) << 20;
constexpr auto LongestRest = std::chrono::seconds(16);
// Blocks this large and more are mapped apart and go back to the system as soon as they are freed,
// and a heap whose top lies this free gives it back. The allocator would otherwise raise its own
// mapping size each time such a block is freed, until a frame's vertex arrays and the software
// renderer's copies all came from the heap and stayed resident after them.
constexpr int MappedApart = 128 << 10;

std::chrono::steady_clock::time_point lastCheck;
std::chrono::steady_clock::duration rest = CheckEvery;
// Just after the pages last went back: the resident size, the heap in use, and how much went back.
size_t residentWhenReturned = 0, inUseWhenReturned = 0, lastReturned = 0;
// Whether the last look handed pages back.
bool returnedLastLook = false;

size_t ResidentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long pages = 0, resident = 0;
    const bool read = std::fscanf(statm, "%lu %lu", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? size_t(resident) * size_t(sysconf(_SC_PAGESIZE)) : 0;
}

// Whether most of what went back at the last look is resident again with no more of the heap in use:
// the pages were written into again, not grown into.
bool TakenStraightBack(size_t resident, size_t inUse) {
    const size_t grown = resident - residentWhenReturned;
    const size_t newlyInUse = inUse > inUseWhenReturned ? inUse - inUseWhenReturned : 0;
    return lastReturned >= WorthReturning && grown > newlyInUse && grown - newlyInUse >= lastReturned / 2;
}

void ReturnFreedMemory() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastCheck < rest) return;
    lastCheck = now;
    const bool justReturned = std::exchange(returnedLastLook, false);
    const struct mallinfo2 heap = mallinfo2();
    const size_t resident = ResidentBytes();
    if (resident == 0 || heap.fordblks < WorthReturning) return;
    if (resident < residentWhenReturned + WorthReturning) {
        rest = CheckEvery;
        return;
    }
    const bool takenBack = justReturned && TakenStraightBack(resident, heap.uordblks);
    rest = takenBack ? std::min<std::chrono::steady_clock::duration>(rest * 2, LongestRest) : CheckEvery;
    malloc_trim(0);
    residentWhenReturned = ResidentBytes();
    inUseWhenReturned = heap.uordblks;
    lastReturned = resident - std::min(resident, residentWhenReturned);
    returnedLastLook = true;
}

const bool registered = [] {
    mallopt(M_MMAP_THRESHOLD, MappedApart);
    mallopt(M_TRIM_THRESHOLD, MappedApart);
    Engine::AddSystem(Engine::Phase::EndOfFrame, "freed memory", ReturnFreedMemory);
    return true;
}();
#endif

} // namespace
} // namespace mb
