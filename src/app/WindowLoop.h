#pragma once
#include <functional>

namespace mb {

// The windowed game's turns: hear the window's events, then run and show one frame, until the
// window's close, a signal or the game itself ends them. While minimised no frame runs, as on a
// phone in the background.
struct WindowLoop {
    // Polls the window's events, or waits on them a while when minimised.
    std::function<void()> hear;
    // The window was closed, a signal came or the game asked to quit.
    std::function<bool()> closeAsked;
    std::function<bool()> minimized;
    // Real seconds, for the frames' lengths.
    std::function<double()> now;
    // Runs and shows one frame that took realDelta seconds.
    std::function<void(double realDelta)> frame;

    void Run() const;
};

} // namespace mb
