#pragma once
#include "app/GameOptions.h"
#include "engine/core/Callbacks.h"

namespace mb {

// The whole game as the window and the play driver run it: boot, frames, leaving and closing.
class Game {
public:
    static constexpr const char* FirstScene = "ci";

    static void Boot(const GameOptions& options);
    static void Frame(double realDelta, bool draw);
    // Closes as the window does: whatever must be saved is saved first.
    static void Close();
    static bool IsRunning();
    static const GameOptions& Options();
    // Told just before the game closes.
    static Callbacks<>& Closing();
};

} // namespace mb
