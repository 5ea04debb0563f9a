// The driver's `cloud broken` and `cloud mended` lines: the desktop's cloud folder is put aside and
// a plain file stands in its place, so that no slot can be written, even by an administrator; then
// the folder comes back.
#include "PlayDriver.h"
#include "engine/device/DataFolder.h"

#include <filesystem>
#include <fstream>

namespace mb {
namespace {

constexpr const char* CloudFolder = "cloud";
constexpr const char* KeptFolder = "cloud.kept";

bool Cloud(PlayDriver&, const PlayLine& line, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path root = DataFolder::Path();
    const fs::path cloud = root / CloudFolder, kept = root / KeptFolder;
    std::error_code failed;
    if (line.args.size() == 1 && line.args[0] == "broken") {
        if (fs::exists(cloud)) fs::rename(cloud, kept, failed);
        if (!failed) std::ofstream(cloud) << "not a folder\n";
    } else if (line.args.size() == 1 && line.args[0] == "mended") {
        fs::remove(cloud, failed);
        if (!failed && fs::exists(kept)) fs::rename(kept, cloud, failed);
    } else {
        error = "cloud takes broken or mended";
        return false;
    }
    if (failed) error = "the cloud folder could not be changed: " + failed.message();
    return !failed;
}

struct Registration {
    Registration() { PlayDriver::Register("cloud", Cloud); }
} registration;

} // namespace
} // namespace mb
