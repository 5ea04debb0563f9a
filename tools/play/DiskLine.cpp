// The driver's `disk` lines on the preferences file, where this device keeps the town. `broken`
// puts the file aside with a folder in its place, so that nothing can be written there, even by an
// administrator; `mended` takes the folder away again, so the game's next try makes the file anew.
#include "PlayDriver.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"

#include <filesystem>

namespace mb {
namespace {

namespace fs = std::filesystem;

constexpr const char* KeptSuffix = ".kept";

bool Disk(PlayDriver&, const PlayLine& line, std::string& error) {
    const fs::path file = DataFolder::File(Preferences::FileName);
    const std::string what = line.args.size() == 1 ? line.args[0] : "";
    std::error_code failed;
    if (what == "broken") {
        if (fs::exists(file)) fs::rename(file, file.string() + KeptSuffix, failed);
        if (!failed) fs::create_directory(file, failed);
    } else if (what == "mended") {
        fs::remove(file, failed);
    } else {
        error = "disk takes broken or mended";
        return false;
    }
    if (failed) error = "the preferences file could not be changed: " + failed.message();
    return !failed;
}

struct Registration {
    Registration() { PlayDriver::Register("disk", Disk); }
} registration;

} // namespace
} // namespace mb
