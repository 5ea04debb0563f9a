// The driver's lines about time and what is on screen: wait, until, expect, expect-no, stats.
#include "PlayDriver.h"
#include "PlayTiming.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Stats.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mb {
namespace {

// Each handler here checks its arguments first and, on failure, fills in the error text and
// returns false. The waiting and checking lines share one visibility test, Shows: `until` repeats
// it while the driver runs, whereas `expect` and `expect-no` ask once without advancing time.
// `stats` gathers timings, counters and memory figures into one line of JSON on stdout. The static
// object near the end ties the verbs to their handlers during static initialisation.
constexpr double DefaultUntilSeconds = 30;

// A widget that shows, or a point over the world that stands in the view ("work:0", "world:frog").
bool Shows(const std::string& target) {
    std::optional<Vec2> point;
    std::string ignored;
    // When FindPoint accepts the target, the point alone decides and no widget is looked up. Its
    // error text is dropped because the callers word their own.
    if (PlayTargets::FindPoint(target, point, ignored)) return point.has_value();
    return PlayTargets::Find(target) != nullptr;
}

bool ReadSeconds(const std::string& text, double& out) {
    // The comparison turns away negative numbers and NaN; zero passes.
    return PlayDriver::ReadNumber(text, out) && out >= 0;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first two fields count pages, so 25600 resident pages of 4096 bytes give 100. An
    // unreadable file gives 0.
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The most memory the run has held at once.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    // The offset 6 skips "VmHWM:"; strtod then passes the blanks and stops before the unit. The
    // figure is in kB, so 204800 gives 200.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// What the allocator holds in use now, blocks mapped apart included; what is resident besides is
// freed memory not yet handed back, the libraries and the stacks.
double HeapInUseMegabytes() {
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
#else
    // Here 0 means not measured, not an empty heap.
    return 0;
#endif
}

bool Wait(PlayDriver& driver, const PlayLine& line, std::string& error) {
    double seconds = 0;
    if (line.args.size() != 1 || !ReadSeconds(line.args[0], seconds)) {
        error = "wait takes a number of seconds";
        return false;
    }
    driver.Advance(seconds);
    return true;
}

bool Until(PlayDriver& driver, const PlayLine& line, std::string& error) {
    double seconds = DefaultUntilSeconds;
    // The size checks come first, so args[1] is read only when it exists; without it the default
    // limit stands.
    if (line.args.empty() || line.args.size() > 2 ||
        (line.args.size() == 2 && !ReadSeconds(line.args[1], seconds))) {
        error = "until takes a target and at most a number of seconds";
        return false;
    }
    const std::string& target = line.args[0];
    if (!driver.RunUntil([&] { return Shows(target); }, seconds)) {
        error = target + " did not appear within " + line.args.back() + " s";
        // With a single argument, args.back() is the target itself, so the message is written
        // again with the default limit spelled out. Keep it in step with DefaultUntilSeconds.
        if (line.args.size() == 1) error = target + " did not appear within 30 s";
        return false;
    }
    return true;
}

// Serves both verbs; the verb the line was written with decides which outcome passes.
bool Expect(PlayDriver&, const PlayLine& line, std::string& error) {
    if (line.args.size() != 1) {
        error = line.verb + " takes one target";
        return false;
    }
    bool visible = Shows(line.args[0]);
    bool wanted = line.verb == "expect";
    if (visible != wanted) {
        error = line.args[0] + (wanted ? " is not visible" : " is visible");
        return false;
    }
    return true;
}

bool PrintStats(PlayDriver& driver, const PlayLine&, std::string&) {
    // The update figures are taken before the Frame call and the draw time after it, so moving
    // either changes what is reported.
    double updateMs = PlayTiming::TakeUpdateMs();
    double updateCpuMs = PlayTiming::TakeUpdateCpuMs();
    PlayTiming::Frame(0.0, true);
    nlohmann::ordered_json line = {
        {"scene", SceneManager::ActiveName()},
        {"works", Stats::Counter("works")},
        {"cats", Stats::Counter("cats")},
        {"offline_minutes", Stats::Counter("offline_minutes")},
        {"update_ms", updateMs},
        {"update_cpu_ms", updateCpuMs},
        {"draw_ms", PlayTiming::TakeDrawMs()},
        {"draw_calls", Stats::LastDraw().drawCalls},
        {"triangles", Stats::LastDraw().triangles},
        {"objects", PlayDriver::CountObjects()},
        {"routines", Routines::Count()},
        {"rss_mb", ResidentMegabytes()},
        {"peak_rss_mb", PeakResidentMegabytes()},
        {"heap_mb", HeapInUseMegabytes()},
        {"faults", Faults::Count()},
    };
    std::printf("%s\n", line.dump().c_str());
    // Stdout is usually block-buffered into a pipe, so without the flush a reading script could
    // wait for this line.
    std::fflush(stdout);
    return true;
}

struct Registration {
    Registration() {
        PlayDriver::Register("wait", Wait);
        PlayDriver::Register("until", Until);
        PlayDriver::Register("expect", Expect);
        PlayDriver::Register("expect-no", Expect);
        PlayDriver::Register("stats", PrintStats);
    }
} registration;

} // namespace
size_t PlayDriver::CountObjects() {
    return SceneManager::Active().CountObjects() + SceneManager::Persistent().CountObjects();
}

} // namespace mb
