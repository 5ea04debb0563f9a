/*
 * Turns the real time between frames into the clamped, scaled and smoothed deltas and running
 * totals that Time's getters return.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace mb {
namespace {
// Weight of the newest frame in the smoothed delta.
constexpr float SmoothingWeight = 0.2f;
} // namespace

double Time::realtimeSinceStartup() {
    return Clock::Current().RealtimeSeconds();
}

void Time::BeginFrame(double realDelta) {
    unscaledDelta_ = float(std::clamp(realDelta, 0.0, double(MaximumDelta)));
    delta_ = unscaledDelta_ * scale_;
    // The first frame has no history, so it seeds the average; later a smoothed 0.010 meeting a
    // delta of 0.020 becomes 0.012.
    smoothDelta_ = frames_ == 0 ? delta_ : smoothDelta_ + (delta_ - smoothDelta_) * SmoothingWeight;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    ++frames_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = smoothDelta_ = 0;
    time_ = unscaledTime_ = 0;
    scale_ = 1;
    frames_ = 0;
}

} // namespace mb
