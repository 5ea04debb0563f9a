#include "app/WindowLoop.h"

#include <gtest/gtest.h>
#include <string>

using namespace mb;

namespace {

// What the window and the desktop do on which turn (counted from 1; 0 never), and the turns the
// loop should take: 'h' hears the events, 'f' runs a frame.
struct Case {
    const char* what;
    int closeAtHearing;
    int signalDuringFrame;
    int minimizeAtHearing;
    const char* turns;
};

std::string Play(const Case& c) {
    std::string turns;
    int hearings = 0, frames = 0;
    bool close = false, minimized = false;
    WindowLoop loop;
    loop.hear = [&] {
        turns += 'h';
        ++hearings;
        if (hearings == c.closeAtHearing) close = true;
        if (hearings == c.minimizeAtHearing) minimized = true;
    };
    loop.closeAsked = [&] { return close; };
    loop.minimized = [&] { return minimized; };
    loop.now = [&] { return double(turns.size()); };
    loop.frame = [&](double) {
        turns += 'f';
        if (++frames == c.signalDuringFrame) close = true;
    };
    loop.Run();
    return turns;
}

TEST(WindowLoop, NoFrameRunsOnceTheCloseIsHeard) {
    const Case cases[] = {
        {"the window closed before the third frame", 3, 0, 0, "hfhfh"},
        {"a signal during the second frame", 0, 2, 0, "hfhf"},
        {"closed while minimised", 4, 0, 2, "hfhhh"},
        {"closed in the first events", 1, 0, 0, "h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Play(c), c.turns) << c.what;
}

} // namespace
