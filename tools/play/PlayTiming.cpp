#include "PlayTiming.h"

#include "app/Game.h"
#include "platform/WorkerThread.h"

#include <chrono>

namespace mb {
namespace {
double updateTotal = 0, drawTotal = 0;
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
    }
}

double PlayTiming::TakeUpdateMs() {
    return Mean(updateTotal, updateFrames);
}
double PlayTiming::TakeDrawMs() {
    return Mean(drawTotal, drawFrames);
}

} // namespace mb
