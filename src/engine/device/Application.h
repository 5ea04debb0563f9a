#pragma once
#include "engine/core/Callbacks.h"

namespace mb {

// The running program as the device sees it: whether it has the player's attention, whether it was
// asked to quit, and whether it runs with no window (the play driver and the tools), where nothing
// may reach out to the desktop.
class Application {
public:
    static bool HasFocus();
    // The window reports focus as it comes and goes; listeners hear changes only.
    static void SetFocus(bool focused);
    static Callbacks<bool>& FocusChanged();

    // Asks the main loop to close the game as the window's close button does.
    static void Quit();
    static bool QuitRequested();

    static bool IsHeadless();
    static void SetHeadless(bool headless);
    static void Reset();
};

} // namespace mb
