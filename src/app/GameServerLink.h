#pragma once
#include "app/GameOptions.h"

namespace mb {

// Which game server this run talks to: the one --server names, else the one the settings name,
// else the stand-in answering in process.
class GameServerLink {
public:
    // The setting that names a real game server's base address.
    static constexpr const char* ServerSetting = "gameServerUrl";

    // Called once a boot, after the settings are read and before the first scene.
    static void Connect(const GameOptions& options);
};

} // namespace mb
