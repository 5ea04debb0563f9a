#pragma once
#include <string>

namespace mb {

// A new folder of this process's own under the system's temporary directory (readable by its
// owner alone, under a name no other run shares), removed with everything in it when this goes,
// and also when the process is ended by SIGINT or SIGTERM.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& Path() const { return path_; }

    // From now on SIGINT and SIGTERM end the process as they would by default, after removing every
    // temporary folder it still holds, whatever handler a library set before: a developer's tool
    // stops on Ctrl+C and leaves nothing behind. Every folder made calls it.
    static void EndOnSignal();

private:
    std::string path_;
    int slot_ = -1;
};

} // namespace mb
