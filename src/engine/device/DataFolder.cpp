#include "engine/device/DataFolder.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace mb {
namespace {

constexpr const char* LockFileName = "lock";

std::string& Slot() {
    static std::string path = DataFolder::Default();
    return path;
}

int lockFd = -1;
// Found by the lock, and read by the save's writer threads.
std::atomic<bool> unmakeable = false;

std::string ReadHolder(int fd) {
    char text[32] = {};
    ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
    return read > 0 ? std::string(text, size_t(read)) : std::string();
}

// A folder the game may not write to (read-only, or on a read-only disk) still takes a lock, so
// that two games never play on one folder: on its lock file opened for reading, or on the folder
// itself when it has none. The game then plays on as with a read-only save, and says so.
int OpenReadOnlyLock(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) fd = ::open(Slot().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

bool Refused(int error) {
    return error == EROFS || error == EACCES || error == EPERM;
}

bool MakingIsRefused() {
    std::error_code error;
    return !DataFolder::MakeFolder(Slot(), error) && Refused(error.value());
}

} // namespace

std::string DataFolder::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/mossbrook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/mossbrook";
    return "mossbrook-data";
}

const std::string& DataFolder::Path() {
    return Slot();
}

// The save is the player's own: a folder the game makes is theirs alone to enter.
void DataFolder::Set(std::string path) {
    Slot() = std::move(path);
    unmakeable = false;
    std::error_code error;
    MakeFolder(Slot(), error);
}

std::string DataFolder::File(const std::string& name) {
    return Slot() + "/" + name;
}

bool DataFolder::MakeFolder(const std::string& path, std::error_code& error) {
    namespace fs = std::filesystem;
    fs::path made;
    for (const fs::path& part : fs::path(path)) {
        made /= part;
        if (fs::is_directory(made, error)) continue;
        if (fs::create_directory(made, error)) fs::permissions(made, fs::perms::owner_all, error);
        if (error) return false;
    }
    return fs::is_directory(path, error);
}

bool DataFolder::CannotBeMade() {
    return unmakeable;
}

bool DataFolder::Lock(std::string& error) {
    if (lockFd >= 0) return true;
    std::string path = File(LockFileName);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    bool readOnly = fd < 0 && Refused(errno);
    if (readOnly) fd = OpenReadOnlyLock(path);
    // With no folder there is nothing two games could share: the game plays on as with a read-only
    // save, and says so.
    if (fd < 0 && errno == ENOENT && MakingIsRefused()) {
        unmakeable = true;
        return true;
    }
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    // The lock belongs to this open file, so the system drops it when the process dies, however it dies.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        std::string holder = ReadHolder(fd);
        error = "another Mossbrook is already playing on " + Slot() +
                (holder.empty() ? std::string() : " (process " + holder + ")");
        ::close(fd);
        return false;
    }
    std::string pid = std::to_string(::getpid());
    if (!readOnly && (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)) {
        // The pid is only for the message a second game prints; the lock itself holds.
    }
    lockFd = fd;
    return true;
}

void DataFolder::Unlock() {
    if (lockFd < 0) return;
    ::close(lockFd);
    lockFd = -1;
}

bool DataFolder::IsLocked() {
    return lockFd >= 0;
}

} // namespace mb
