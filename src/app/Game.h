#pragma once
#include "app/GameOptions.h"
#include "engine/core/Callbacks.h"

#include <string>

namespace mb {

// The whole game as the window and the play driver run it: boot, frames, leaving and closing.
class Game {
public:
    static constexpr const char* FirstScene = "ci";

    // Takes the data folder: false, with the reason, when another game is playing on it.
    static bool Claim(const GameOptions& options, std::string& error);
    // Claims the folder if that is not done yet, then starts; false (said on standard error) when the
    // folder is taken.
    static bool Boot(const GameOptions& options);
    static void Frame(double realDelta, bool draw);
    // Closes as the window does: whatever must be saved is saved first.
    static void Close();
    static bool IsRunning();
    static const GameOptions& Options();
    // Told just before the game closes.
    static Callbacks<>& Closing();
};

} // namespace mb
