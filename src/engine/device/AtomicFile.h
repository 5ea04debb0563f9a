#pragma once
#include <string>
#include <string_view>

namespace mb {

// Files replaced whole: a reader, or a process killed half way, sees the old contents or the new.
class AtomicFile {
public:
    // The player's own files: theirs alone to read.
    static constexpr unsigned PrivateMode = 0600;
    // Files made for the player to take elsewhere, such as a picture.
    static constexpr unsigned SharedMode = 0644;

    // Writes beside the file, flushes to disk and renames over it; false (with why) on failure,
    // errno then holding the cause.
    static bool Write(const std::string& path, std::string_view bytes, std::string& error,
                      unsigned mode = PrivateMode);
};

} // namespace mb
