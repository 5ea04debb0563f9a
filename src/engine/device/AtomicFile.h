#pragma once
#include <string>
#include <string_view>

namespace mb {

// Files replaced whole: a reader, or a process killed half way, sees the old contents or the new.
class AtomicFile {
public:
    // Writes beside the file, flushes to disk and renames over it; false (with why) on failure.
    static bool Write(const std::string& path, std::string_view bytes, std::string& error);
};

} // namespace mb
