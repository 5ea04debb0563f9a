#pragma once
#include <optional>
#include <string>
#include <utility>

namespace mb::dravell {

// The records the platform sends with a user-state event. Their field names are the JSON keys.
struct Locale {
    std::string language;
    std::string country;
    std::string variant;
    friend bool operator==(const Locale&, const Locale&) = default;
};

struct DravellProfile {
    std::string gamerProfileId;
    std::string loggingId;
    // Authenticates the player to the platform: kept in memory only, never logged or shown.
    std::string dravellAccessToken;
    Locale locale;
    std::string playerId;
    friend bool operator==(const DravellProfile&, const DravellProfile&) = default;
};

// Who is playing now and who played before the change; either may be absent.
struct DravellSdkState {
    std::optional<DravellProfile> currentProfile;
    std::optional<DravellProfile> previousProfile;
};

// JSON texts of the records as they cross to and from the platform. Reading fills what is absent
// with empty values and then drops a profile that carries no player id. Reading fails on a text
// that is not JSON.
class SdkStateJson {
public:
    static std::string Write(const DravellSdkState& state);
    static DravellSdkState Read(const std::string& text);
    // A profile without a player id is no profile.
    static void FixEmptyObjects(DravellSdkState& state);

    // An event message {"eventId", "eventMsg"}: its two texts, or a failure when it is no JSON object.
    static std::pair<std::string, std::string> ReadEvent(const std::string& text);
    static std::string WriteEvent(const std::string& eventId, const std::string& eventMsg);
    // The id alone, "(unreadable)" for a text that is no event.
    static std::string EventIdOf(const std::string& text);
};

} // namespace mb::dravell
