#pragma once

namespace mb {

// Runs frames for the driver and keeps the means that `stats` prints.
class PlayTiming {
public:
    static void Frame(double step, bool draw);
    // Means in milliseconds since the last call, then starts counting afresh.
    static double TakeUpdateMs();
    // The same mean in the main thread's own time, which other work on a busy machine leaves out.
    static double TakeUpdateCpuMs();
    static double TakeDrawMs();
    // The longest frame without a picture since the last call, in milliseconds of the main thread's time.
    static double TakeLongestUpdateMs();
};

} // namespace mb
