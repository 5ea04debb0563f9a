#pragma once
#include <functional>
#include <string>
#include <vector>

namespace mb {

// Numbers the play driver's `stats` line prints. The renderer fills the draw counts each frame it
// draws; later folders add named counters ("works", "cats") that are read on demand.
class Stats {
public:
    struct Draw {
        int drawCalls = 0;
        int triangles = 0;
    };
    static Draw& LastDraw();
    static void SetCounter(std::string name, std::function<long()> read);
    // Zero for a counter nobody has set.
    static long Counter(const std::string& name);
    static void Reset();
};

} // namespace mb
