#pragma once
#include <string>

namespace mb {

// A new folder of this process's own under the system's temporary directory (readable by its
// owner alone, under a name no other run shares), removed with everything in it when this goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace mb
