#pragma once
#include "platform/PlayerIdentityTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mb::dravell {

enum class LeaderboardStatus : int32_t {
    Ok = 0,
    ErrorUnknown = 1000,
    ErrorUnknownLeaderboard = 1001,
    ErrorNetwork = 1003,
    ErrorPlatformNotInitialized = 1004,
    ErrorUserProfileNotSelected = 1005,
    ErrorInterruptedByProfileSwitch = 1006,
    ErrorIO = 1008,
    ErrorInternal = 1009,
    ErrorValidation = 1010,
    ErrorTimedOut = 1011,
    ErrorEntryNotFound = 2000,
};
std::string ToString(LeaderboardStatus status);

// Which side of a cursor the next page lies on.
enum class FetchDirection : int32_t { Before = 0, After = 1 };

struct LeaderboardEntry {
    int32_t position = 0;
    int32_t rank = 0;
    int64_t score = 0;
    PlayerIdentity playerIdentity;
};

struct LeaderboardEntryPage {
    std::string startCursor;
    std::string endCursor;
    bool hasMoreBeforeStart = false;
    bool hasMoreAfterEnd = false;
    std::vector<LeaderboardEntry> leaderboardEntries;
};

struct LeaderboardEntriesResult {
    LeaderboardStatus status = LeaderboardStatus::Ok;
    std::optional<LeaderboardEntryPage> page;
};

struct LeaderboardEntryResult {
    LeaderboardStatus status = LeaderboardStatus::Ok;
    std::optional<LeaderboardEntry> entry;
};

struct LeaderboardInfo {
    int32_t count = 0;
    std::string name;
};

struct LeaderboardInfoResult {
    LeaderboardStatus status = LeaderboardStatus::Ok;
    std::optional<LeaderboardInfo> leaderboardInfo;
};

// The intermediate form the Java converter fills; the records above are built from it.
namespace SerializableLeaderboardsModels {

struct LeaderboardPlayerIdentity {
    std::optional<std::string> playerId;
    std::optional<std::string> handle;
};
struct LeaderboardEntry {
    int32_t position = 0;
    int32_t rank = 0;
    int64_t score = 0;
    std::optional<LeaderboardPlayerIdentity> playerIdentity;
};
struct LeaderboardEntryPage {
    std::optional<std::string> startCursor;
    std::optional<std::string> endCursor;
    bool hasMoreBeforeStart = false;
    bool hasMoreAfterEnd = false;
    std::optional<std::vector<LeaderboardEntry>> leaderboardEntries;
};
struct LeaderboardEntriesResult {
    int32_t status = 0;
    std::optional<LeaderboardEntryPage> page;
};
struct LeaderboardEntryResult {
    int32_t status = 0;
    std::optional<LeaderboardEntry> entry;
};
struct LeaderboardInfo {
    int32_t count = 0;
    std::optional<std::string> name;
};
struct LeaderboardInfoResult {
    int32_t status = 0;
    std::optional<LeaderboardInfo> leaderboardInfo;
};
struct PageInfo {
    bool hasNextPage = false;
    bool hasPrevPage = false;
    std::string startCursor;
    std::string endCursor;
};

} // namespace SerializableLeaderboardsModels

// Records from models: a page only when both cursors and the list are there, an entry only with
// its player, an info only with its name; an empty handle counts as none.
class LeaderboardRecords {
public:
    static LeaderboardEntriesResult
    From(const SerializableLeaderboardsModels::LeaderboardEntriesResult& model);
    static LeaderboardEntryResult From(const SerializableLeaderboardsModels::LeaderboardEntryResult& model);
    static LeaderboardInfoResult From(const SerializableLeaderboardsModels::LeaderboardInfoResult& model);
    static LeaderboardEntry From(const SerializableLeaderboardsModels::LeaderboardEntry& model);
};

} // namespace mb::dravell
