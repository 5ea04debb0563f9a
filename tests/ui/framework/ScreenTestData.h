#pragma once
#include "engine/device/DataFolder.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace mb::test {

// Screens play sounds whose volume is a device preference, so a test keeps its preferences in a
// folder of its own rather than the player's.
inline void UseTestDataFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("mb-screens-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    DataFolder::Set(folder.string());
}

} // namespace mb::test
