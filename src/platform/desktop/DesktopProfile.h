#pragma once
#include "platform/DravellSdkTypes.h"

#include <string>

namespace mb::dravell {

// The desktop's platform profile, <data>/profile.json: made once, on the first launch, with a
// player id that every later launch on the same data folder reads back. It holds no secret.
struct DesktopProfile {
    std::string playerId;
    std::string gamerProfileId;
    std::string handle;
    Locale locale;
    // True when this launch made the profile.
    bool firstLaunch = false;

    static constexpr const char* FileName = "profile.json";

    // Reads the profile of the data folder, or makes and stores a new one. A profile that cannot
    // be read is reported and set aside, never overwritten, and the player is told: the new one
    // keeps the player id it still holds, or else takes the player whose town the folder holds.
    static DesktopProfile LoadOrCreate();
    // A profile from the file's text; false, with why, when it is no profile of ours: malformed,
    // nested deeper than any of ours, without a player id, or with a key of the wrong type.
    static bool FromText(const std::string& text, DesktopProfile& profile, std::string& error);
    std::string ToText() const;
    DravellProfile ToPlatformProfile() const;

private:
    static DesktopProfile Create(const std::string& path, std::string playerId, bool firstLaunch);
};

} // namespace mb::dravell
