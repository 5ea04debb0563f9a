/*
 * Adds up wall time per named step in one shared state. BeginFrame starts the clock, and each End
 * charges the time since the last mark to its step and sets the mark anew. Take hands out the
 * averages and empties the sums.
 */
#include "engine/render/FrameSteps.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>

namespace mb {
namespace {

using Clock = std::chrono::steady_clock;

struct State {
    bool timing = false;
    Clock::time_point stepStart;
    int frames = 0;
    std::vector<std::pair<std::string, double>> sums;
};

State& S() {
    static State state;
    return state;
}

} // namespace

void FrameSteps::SetTiming(bool on) {
    S().timing = on;
}

bool FrameSteps::Timing() {
    return S().timing;
}

void FrameSteps::BeginFrame() {
    State& s = S();
    if (!s.timing) return;
    glFinish();
    ++s.frames;
    s.stepStart = Clock::now();
}

void FrameSteps::End(const char* step) {
    State& s = S();
    if (!s.timing) return;
    // Without this wait the clock would measure only the issuing of GL calls, and the drawing
    // would be charged to a later step.
    glFinish();
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - s.stepStart).count();
    auto at = std::find_if(s.sums.begin(), s.sums.end(), [&](const auto& sum) { return sum.first == step; });
    if (at == s.sums.end())
        s.sums.emplace_back(step, ms);
    else
        at->second += ms;
    s.stepStart = now;
}

std::vector<std::pair<std::string, double>> FrameSteps::Take() {
    State& s = S();
    std::vector<std::pair<std::string, double>> out = std::move(s.sums);
    // Sums become means: 12 ms over 4 frames gives 3. The floor of 1 avoids dividing by zero when
    // no frame was begun.
    for (auto& [name, ms] : out)
        ms /= std::max(1, s.frames);
    s.sums.clear();
    s.frames = 0;
    return out;
}

} // namespace mb
