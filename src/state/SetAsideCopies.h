#pragma once
#include <string>
#include <string_view>

namespace mb {

// Copies of a town that could not be read, kept in <data>/set-aside so that nothing overwrites
// them: the player's support can still look into them.
class SetAsideCopies {
public:
    static constexpr const char* FolderName = "set-aside";

    // Keeps the content under a new name made of what it was and when; answers the path, or the
    // empty text when it could not be kept (said in the crash reports either way).
    static std::string Keep(std::string_view what, std::string_view content);
    static std::string Folder();
};

} // namespace mb
