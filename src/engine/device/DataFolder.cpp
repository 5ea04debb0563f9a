#include "engine/device/DataFolder.h"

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

std::string ReadHolder(int fd) {
    char text[32] = {};
    ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
    return read > 0 ? std::string(text, size_t(read)) : std::string();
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
    std::error_code error;
    if (std::filesystem::create_directories(Slot(), error))
        std::filesystem::permissions(Slot(), std::filesystem::perms::owner_all, error);
}

std::string DataFolder::File(const std::string& name) {
    return Slot() + "/" + name;
}

bool DataFolder::Lock(std::string& error) {
    if (lockFd >= 0) return true;
    std::string path = File(LockFileName);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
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
