/*
 * Replaces a slot's file through AtomicFile, and reads, removes and dates it with direct POSIX
 * calls. A missing file is no failure to Read or Remove, which otherwise return false with a
 * reason taken from errno.
 */
#include "platform/desktop/SlotFile.h"

#include "engine/device/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mb::dravell {
namespace {

// Must run before any other call that may change errno, which is why Read builds its text before
// closing the file.
std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

} // namespace

bool SlotFile::Write(const std::string& path, const Bytes& bytes, std::string& error) {
    return AtomicFile::Write(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

bool SlotFile::Read(const std::string& path, std::optional<Bytes>& bytes, std::string& error) {
    bytes.reset();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        error = Reason("cannot open", path);
        return false;
    }
    Bytes content;
    uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any byte arrived, so it is simply tried again.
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
    // Set only after the end of the file is reached, so a failed read leaves none. An empty file
    // gives an empty vector, not none.
    bytes = std::move(content);
    return true;
}

bool SlotFile::Remove(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = Reason("cannot remove", path);
    return false;
}

std::optional<std::string> SlotFile::ModifiedTime(const std::string& path) {
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    std::tm parts{};
    // Fractions of a second are dropped: 0.9 gives 1970-01-01T00:00:00Z.
    time_t seconds = info.st_mtim.tv_sec;
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text);
}

} // namespace mb::dravell
