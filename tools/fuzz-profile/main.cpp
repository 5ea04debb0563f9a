// Feeds arbitrary bytes to the desktop platform as its profile.json, as a damaged disk or another
// program might leave it: the profile either reads as one of ours or is refused with why, and the
// player id a damaged one still holds is read without harm. Built
// with MB_FUZZ, libFuzzer drives it; otherwise it replays the files it is given, and with --seed
// DIR it writes the profile the game makes on a first launch, to start a corpus from.
#include "engine/core/Content.h"
#include "engine/core/Faults.h"
#include "engine/device/DataFolder.h"
#include "engine/device/TemporaryFolder.h"
#include "platform/desktop/DesktopProfile.h"
#include "platform/desktop/ProfileRescue.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace mb;
using mb::dravell::DesktopProfile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DesktopProfile profile;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // What a damaged profile still tells of its player: the id of a profile that reads is that one.
    std::optional<std::string> rescued = mb::dravell::ProfileRescue::ReadableId(text);
    if (DesktopProfile::FromText(text, profile, error)) {
        if (rescued && *rescued != profile.playerId) std::abort();
        // What was read is written and read back alike.
        DesktopProfile again;
        if (!DesktopProfile::FromText(profile.ToText(), again, error) || again.playerId != profile.playerId)
            std::abort();
        (void)profile.ToPlatformProfile();
    }
    Faults::Clear();
    return 0;
}

#ifndef MB_FUZZING
#include "../fuzz-common/ReplayMain.h"

namespace {

int WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    TemporaryFolder data("mossbrook-fuzz-profile");
    DataFolder::Set(data.Path());
    (void)DesktopProfile::LoadOrCreate();
    std::ofstream(folder / "first-launch")
        << Content::ReadFile(DataFolder::File(DesktopProfile::FileName)).value_or("");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return mb::fuzz::ReplayOrSeed(argc, argv, [](const char* where) { return WriteSeeds(where); });
}
#endif
