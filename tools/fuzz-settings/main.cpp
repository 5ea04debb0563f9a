// Feeds arbitrary bytes to the game as its settings.json, as a player or another program might
// leave it: every value is read back as a setting. Built with MB_FUZZ, libFuzzer drives it;
// otherwise it replays the files it is given, and with --seed DIR it writes the settings files the
// game itself makes and reads, to start a corpus from.
#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Settings.h"
#include "engine/device/TemporaryFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace mb;

namespace {

constexpr const char* Keys[] = {"gameServerUrl", "blockedUserIds", "storeUrl", "supportPortalUrl", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings::LoadText(std::string_view(reinterpret_cast<const char*>(data), size), Settings::FileName);
    for (const char* key : Keys)
        (void)Settings::Text(key);
    Faults::Clear();
    return 0;
}

#ifndef MB_FUZZING
#include "../fuzz-common/ReplayMain.h"

namespace {

int WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The file the game makes on its first run, read from where it made it.
    TemporaryFolder data("mossbrook-fuzz-settings");
    DataFolder::Set(data.Path());
    Settings::Load();
    std::ofstream(folder / "first-run")
        << Content::ReadFile(DataFolder::File(Settings::FileName)).value_or("");
    // One with a value of every kind a setting may hold.
    std::ofstream(folder / "filled")
        << R"({"gameServerUrl": "https://server.example/game/", "blockedUserIds": "A1,B2",)"
           "\n"
           R"( "storeUrl": "", "retries": 3, "verbose": true, "ratio": 0.5})"
           "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return mb::fuzz::ReplayOrSeed(argc, argv, [](const char* where) { return WriteSeeds(where); });
}
#endif
