#pragma once
#include <optional>
#include <string>
#include <vector>

namespace mb {

// What a device service has to tell the player in words that is not about saving (SaveTrouble):
// a file of theirs the game could not read and set aside. Any thread posts; the game tells each
// notice once, on the main thread, once the town is on screen.
class DeviceNotices {
public:
    struct Notice {
        // The text's key, and what fills its {0}, {1}, ...
        std::string textKey;
        std::vector<std::string> args;
    };

    static void Post(Notice notice);
    // The oldest notice not told yet; nothing when there is none.
    static std::optional<Notice> Take();
};

} // namespace mb
