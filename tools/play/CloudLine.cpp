// The driver's `cloud` lines on the desktop's cloud folder. `broken` puts the folder aside with a
// plain file in its place, so that no slot can be written, even by an administrator; `mended` brings
// it back. `remember` keeps a copy of every slot as it stands now, the town another device last
// saw; `conflict` makes those copies arrive from that device, so that the next read finds the
// cloud and this device disagreeing.
#include "PlayDriver.h"
#include "engine/device/DataFolder.h"

#include <filesystem>
#include <fstream>

namespace mb {
namespace {

namespace fs = std::filesystem;

constexpr const char* CloudFolder = "cloud";
constexpr const char* KeptFolder = "cloud.kept";
constexpr const char* RememberedFolder = "cloud.remembered";
// The desktop folder's names of a slot's two copies.
constexpr const char* LocalSuffix = ".slot";
constexpr const char* RemoteSuffix = ".remote";

bool Break(const fs::path& cloud, const fs::path& kept, std::error_code& failed) {
    if (fs::exists(cloud)) fs::rename(cloud, kept, failed);
    if (!failed) std::ofstream(cloud) << "not a folder\n";
    return !failed;
}

bool Mend(const fs::path& cloud, const fs::path& kept, std::error_code& failed) {
    fs::remove(cloud, failed);
    if (!failed && fs::exists(kept)) fs::rename(kept, cloud, failed);
    return !failed;
}

// The slots lie in a folder per player; the kept copies keep that layout.
bool Remember(const fs::path& cloud, const fs::path& remembered, std::error_code& failed) {
    fs::remove_all(remembered, failed);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(cloud, failed)) {
        if (failed) break;
        if (entry.path().extension() != LocalSuffix) continue;
        const fs::path kept = remembered / fs::relative(entry.path(), cloud);
        fs::create_directories(kept.parent_path(), failed);
        if (!failed) fs::copy_file(entry.path(), kept, fs::copy_options::overwrite_existing, failed);
    }
    return !failed;
}

bool Conflict(const fs::path& cloud, const fs::path& remembered, std::error_code& failed) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(remembered, failed)) {
        if (failed) break;
        if (!entry.is_regular_file()) continue;
        fs::path remote = cloud / fs::relative(entry.path(), remembered);
        remote.replace_extension(RemoteSuffix);
        fs::copy_file(entry.path(), remote, fs::copy_options::overwrite_existing, failed);
    }
    return !failed;
}

bool Cloud(PlayDriver&, const PlayLine& line, std::string& error) {
    const fs::path root = DataFolder::Path();
    const fs::path cloud = root / CloudFolder;
    const std::string what = line.args.size() == 1 ? line.args[0] : "";
    std::error_code failed;
    if (what == "broken")
        Break(cloud, root / KeptFolder, failed);
    else if (what == "mended")
        Mend(cloud, root / KeptFolder, failed);
    else if (what == "remember")
        Remember(cloud, root / RememberedFolder, failed);
    else if (what == "conflict")
        Conflict(cloud, root / RememberedFolder, failed);
    else {
        error = "cloud takes broken, mended, remember or conflict";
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
