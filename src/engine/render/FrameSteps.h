#pragma once
#include <string>
#include <utility>
#include <vector>

namespace mb {

// Where a drawn frame's time goes. While timing is on, each step of the frame (a pass, or a part of
// one) waits for its drawing to be finished before the next begins, and its wall time is added up
// under its name; off, nothing waits and nothing is kept. The waits take away the overlap of one
// step's drawing with the next one's setting up, so the steps add up to a little more than the
// untimed frame.
class FrameSteps {
public:
    static void SetTiming(bool on);
    static bool Timing();
    // A frame starts: its first step begins now.
    static void BeginFrame();
    // The step under way is named and ends once its drawing is done; the next begins.
    static void End(const char* step);
    // Milliseconds a frame by step, in the order first seen, since the last call; starts afresh.
    static std::vector<std::pair<std::string, double>> Take();
};

} // namespace mb
