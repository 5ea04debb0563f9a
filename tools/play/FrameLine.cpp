// The driver's `longest-frame MS` line: fails when a frame since the last such line (or the start)
// took longer than MS milliseconds of the main thread's time; frames that drew a picture do not count.
// `longest-frame -` only starts counting afresh.
#include "PlayDriver.h"
#include "PlayTiming.h"
#include "engine/core/Format.h"

namespace mb {
namespace {

bool LongestFrame(PlayDriver&, const PlayLine& line, std::string& error) {
    const double longest = PlayTiming::TakeLongestUpdateMs();
    if (line.args.size() == 1 && line.args[0] == "-") return true;
    double limit = 0;
    if (line.args.size() != 1 || !PlayDriver::ReadNumber(line.args[0], limit)) {
        error = "longest-frame takes MS or -";
        return false;
    }
    std::printf("{\"longest_frame_ms\":%.1f}\n", longest);
    if (longest <= limit) return true;
    error = Format("a frame took {0:F1} ms", longest);
    return false;
}

struct Registration {
    Registration() { PlayDriver::Register("longest-frame", LongestFrame); }
} registration;

} // namespace
} // namespace mb
