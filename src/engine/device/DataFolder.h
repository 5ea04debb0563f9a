#pragma once
#include <string>

namespace mb {

// The player's data folder: $XDG_DATA_HOME/mossbrook, or what --data-dir names.
class DataFolder {
public:
    static const std::string& Path();
    static void Set(std::string path);
    // The default place, from the environment.
    static std::string Default();
    // A file inside it.
    static std::string File(const std::string& name);
};

} // namespace mb
