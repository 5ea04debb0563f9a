#include "engine/device/BoundedLog.h"

#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/DataFolder.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace mb {

std::string BoundedLog::Path() const {
    return DataFolder::File(fileName_);
}

std::string BoundedLog::Read() const {
    return Content::ReadFile(Path()).value_or("");
}

void BoundedLog::Append(std::string_view line) const {
    std::string path = Path();
    std::string entry = Clock::Current().UtcNow().ToIso() + ' ' + std::string(line) + '\n';
    // The logs speak of the player's own play: theirs alone to read. A disk that refuses the line
    // loses only the line.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    bool written = ::write(fd, entry.data(), entry.size()) == ssize_t(entry.size());
    ::close(fd);
    if (!written) return;
    std::error_code error;
    if (std::filesystem::file_size(path, error) > limit_ && !error) Trim(path);
}

void BoundedLog::Trim(const std::string& path) const {
    std::string text = Content::ReadFile(path).value_or("");
    // Keep the newest half, starting at a whole line.
    size_t cut = text.find('\n', text.size() - limit_ / 2);
    std::string kept = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    std::string error;
    if (!AtomicFile::Write(path, kept, error)) std::fprintf(stderr, "mossbrook: %s\n", error.c_str());
}

} // namespace mb
