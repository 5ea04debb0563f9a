#include "app/WindowLoop.h"

namespace mb {

void WindowLoop::Run() const {
    double last = now();
    while (!closeAsked()) {
        hear();
        // A close heard in these events ends the game before another frame: on a slow machine a
        // frame takes a second or more, and the desktop waits on a window that is closing.
        if (closeAsked()) break;
        double at = now();
        if (!minimized()) frame(at - last);
        last = at;
    }
}

} // namespace mb
