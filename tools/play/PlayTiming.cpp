/*
 * Times game frames and sorts them by whether they drew: drawn frames add wall time to one mean,
 * the others feed a wall mean, a thread-time mean and a maximum. The totals are plain file-wide
 * variables, so frames and reads belong on one thread. Each Take call resets its own figure and
 * leaves the others running.
 */
#include "PlayTiming.h"

#include "app/Game.h"
#include "platform/WorkerThread.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

namespace mb {
namespace {
double updateTotal = 0, updateCpuTotal = 0, drawTotal = 0, longestUpdate = 0;
int updateFrames = 0, updateCpuFrames = 0, drawFrames = 0;

// The main thread's own time: a busy machine's other work, and waits for a background bake due at a
// fixed frame, do not count.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double Mean(double& total, int& count) {
    // Frames of 4 and 8 ms give 6; with no frames counted the mean is 0.
    double mean = count ? total / count : 0.0;
    total = 0;
    count = 0;
    return mean;
}
} // namespace

void PlayTiming::Frame(double step, bool draw) {
    // Comes before both clocks are read, so its cost stays out of the frame's figures.
    dravell::WorkerThread::DrainAll();
    auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    Game::Frame(step, draw);
    const double cpuMs = ThreadCpuMs() - cpuStart;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (draw) {
        drawTotal += ms;
        ++drawFrames;
    } else {
        updateTotal += ms;
        ++updateFrames;
        updateCpuTotal += cpuMs;
        ++updateCpuFrames;
        longestUpdate = std::max(longestUpdate, cpuMs);
    }
}

double PlayTiming::TakeUpdateMs() {
    return Mean(updateTotal, updateFrames);
}
double PlayTiming::TakeUpdateCpuMs() {
    return Mean(updateCpuTotal, updateCpuFrames);
}
double PlayTiming::TakeDrawMs() {
    return Mean(drawTotal, drawFrames);
}
double PlayTiming::TakeLongestUpdateMs() {
    return std::exchange(longestUpdate, 0.0);
}

} // namespace mb
