/*
 * Replaces whole files so that a crash or a failed write leaves either the old content or the new,
 * not a mixture. Write fills a pending file next to the target, flushes it, renames it over the
 * target and then flushes the folder. Failures come back as false with a reason built from errno,
 * and a missing file counts as success in Read and Remove.
 */
#include "platform/desktop/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace mb::dravell {
namespace {

constexpr const char* PendingSuffix = ".new";

// Reads errno, so it has to be called before anything else that may change it.
std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const AtomicFile::Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part: if 4 of 10 bytes go out, the next round starts at byte 4
        // with 6 left. An interrupted call is repeated, and a result of 0 counts as failure so
        // that the loop cannot spin.
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += size_t(written);
    }
    return true;
}

// The rename itself must reach the disk too, or a crash could bring the old name back.
void SyncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent path, so the current folder is flushed instead.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The rename has already happened, so a folder that cannot be opened does not turn the write
    // into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool AtomicFile::Write(const std::string& path, const Bytes& bytes, std::string& error) {
    // In the same folder as the target, since rename cannot cross file systems.
    std::string pending = path + PendingSuffix;
    int fd = ::open(pending.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot create", pending);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Reason("cannot write", pending);
    // The flush must come before the rename, or a crash could leave the final name on content that
    // had not reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Reason("cannot flush", pending);
    }
    // Closed whatever happened before, but its error is recorded only if nothing failed earlier,
    // so the first reason is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Reason("cannot close", pending);
    }
    if (ok && ::rename(pending.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Reason("cannot replace", path);
    }
    // The unfinished pending file is removed and the target is left as it was.
    if (!ok) {
        ::unlink(pending.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

bool AtomicFile::Read(const std::string& path, std::optional<Bytes>& bytes, std::string& error) {
    bytes.reset();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No file is success with bytes unset, whereas an empty file gives a set value of zero
        // length.
        if (errno == ENOENT) return true;
        error = Reason("cannot open", path);
        return false;
    }
    Bytes content;
    uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = Reason("cannot read", path);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        content.insert(content.end(), buffer, buffer + got);
    }
    ::close(fd);
    // Set only after the end of the file is reached, so a read that fails midway hands out no
    // partial content.
    bytes = std::move(content);
    return true;
}

bool AtomicFile::Remove(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = Reason("cannot remove", path);
    return false;
}

// Gives UTC in whole seconds: 86400 becomes 1970-01-02T00:00:00Z. None when the file cannot be
// examined.
std::optional<std::string> AtomicFile::ModifiedTime(const std::string& path) {
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    std::tm parts{};
    time_t seconds = info.st_mtim.tv_sec;
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text);
}

} // namespace mb::dravell
