#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace mb::dravell {

// The platform's player: its id is the game's user id.
struct PlayerIdentity {
    std::string playerId;
    // As the platform gives it; absent when it gives none.
    std::optional<std::string> handle;

    PlayerIdentity() = default;
    PlayerIdentity(std::string id, std::optional<std::string> name)
        : playerId(std::move(id)), handle(std::move(name)) {}
    friend bool operator==(const PlayerIdentity&, const PlayerIdentity&) = default;
};

enum class RequestStatus : int32_t {
    Ok = 0,
    ErrorUnknown = 1000,
    ErrorLimitExceeded = 1002,
    ErrorNetwork = 1003,
    ErrorPlatformNotInitialized = 1004,
};
std::string ToString(RequestStatus status);

enum class PlayerIdentityStatus : int32_t { Ok = 0, NotFound = 1, Unavailable = 2 };
std::string ToString(PlayerIdentityStatus status);

struct PlayerIdentityResult {
    PlayerIdentityStatus status = PlayerIdentityStatus::Ok;
    std::optional<PlayerIdentity> playerIdentity;

    PlayerIdentityResult() = default;
    PlayerIdentityResult(PlayerIdentityStatus s, std::optional<PlayerIdentity> player)
        : status(s), playerIdentity(std::move(player)) {}
};

struct GetPlayerIdentitiesResult {
    RequestStatus status = RequestStatus::Ok;
    std::string description;
    std::optional<std::map<std::string, PlayerIdentityResult>> identities;

    GetPlayerIdentitiesResult() = default;
    GetPlayerIdentitiesResult(RequestStatus s, std::string text,
                              std::optional<std::map<std::string, PlayerIdentityResult>> table)
        : status(s), description(std::move(text)), identities(std::move(table)) {}
};

} // namespace mb::dravell
