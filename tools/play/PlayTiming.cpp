#include "PlayTiming.h"

#include "app/Game.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "platform/WorkerThread.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace mb {
namespace {
double updateTotal = 0, drawTotal = 0, longestUpdate = 0;
int updateFrames = 0, drawFrames = 0;

double Mean(double& total, int& count) {
    double mean = count ? total / count : 0.0;
    total = 0;
    count = 0;
    return mean;
}
} // namespace

void PlayTiming::Frame(double step, bool draw) {
    dravell::WorkerThread::DrainAll();
    auto start = std::chrono::steady_clock::now();
    Game::Frame(step, draw);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (draw) {
        drawTotal += ms;
        ++drawFrames;
    } else {
        updateTotal += ms;
        ++updateFrames;
        // A bake due at a fixed frame is waited for so that runs repeat; a window never waits for it.
        longestUpdate = std::max(longestUpdate, ms - NavMeshBuilder::TakeJoinWaitMs());
    }
}

double PlayTiming::TakeUpdateMs() {
    return Mean(updateTotal, updateFrames);
}
double PlayTiming::TakeDrawMs() {
    return Mean(drawTotal, drawFrames);
}
double PlayTiming::TakeLongestUpdateMs() {
    return std::exchange(longestUpdate, 0.0);
}

} // namespace mb
