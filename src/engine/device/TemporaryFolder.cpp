#include "engine/device/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace mb {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code failed;
    std::filesystem::path root = std::filesystem::temp_directory_path(failed);
    if (failed) return;
    // mkdtemp makes the folder with mode 0700 under a name of its own choosing.
    std::string pattern = (root / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace mb
