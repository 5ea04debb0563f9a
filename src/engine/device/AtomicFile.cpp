/*
 * Replaces a file by writing a temporary one in the same folder, flushing it and renaming it over
 * the target, so a failed write leaves the target untouched.
 */
#include "engine/device/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace mb {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of nothing sets no errno, so a cause is supplied for the caller's message.
        if (written == 0) errno = ENOSPC;
        if (written <= 0) return false;
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// Flushes the folder entry, so that the rename itself reaches the disk. This is best effort: the
// new contents are already in place.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string& error, unsigned mode) {
    std::string temporary = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode_t(mode));
    if (fd < 0) {
        int cause = errno;
        error = temporary + ": " + std::strerror(cause);
        errno = cause;
        return false;
    }
    // The flush comes before the rename, so the new name does not point at data still waiting to
    // be written.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int cause = errno;
    // A full disk may only say so when the file is closed.
    if (::close(fd) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        cause = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        error = path + ": " + std::strerror(cause);
        // Closing, unlinking and building the message can all change errno, so the saved cause is
        // put back last.
        errno = cause;
        return false;
    }
    SyncFolderOf(path);
    return true;
}

} // namespace mb
