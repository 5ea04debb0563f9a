#pragma once
#include <cstdint>

namespace mb {

// Frame time as the rules read it: scaled, unscaled and smoothed deltas, and the time scale.
class Time {
public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float smoothDeltaTime() { return smoothDelta_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup();
    static float timeScale() { return scale_; }
    static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return frames_; }

    // Longest step a single frame may take; a longer gap (a stall or a sleep) is cut to this.
    static constexpr float MaximumDelta = 1.0f / 3.0f;

    // Called by the engine at the start of each frame with the real time since the previous one.
    static void BeginFrame(double realDelta);
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float smoothDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float scale_ = 1;
    static inline int64_t frames_ = 0;
};

} // namespace mb
