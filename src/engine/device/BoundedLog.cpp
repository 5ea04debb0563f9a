#include "engine/device/BoundedLog.h"

#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/DataFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace mb {

std::string BoundedLog::Path() const {
    return DataFolder::File(fileName_);
}

std::string BoundedLog::Read() const {
    return Content::ReadFile(Path()).value_or("");
}

void BoundedLog::Append(std::string_view line) const {
    std::string path = Path();
    {
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << Clock::Current().UtcNow().ToIso() << ' ' << line << '\n';
    }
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
