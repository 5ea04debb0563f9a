/*
 * Declares the SDK's leaderboard requests so that game code can make them without the platform.
 * Each hands back a task to wait on, not a result, so callers take the same asynchronous path as
 * they would with the platform. The requests for several entries share one result type, which lets
 * a single display routine serve them.
 */
#pragma once
#include "platform/SdkApi.h"

namespace mb::dravell {

// Boards off the platform: every request finds no entry.
class FakeLeaderboardsApi : public SdkApi::ILeaderboards {
public:
    Task<LeaderboardEntriesResult> GetTopEntries(const std::string& leaderboardName, int32_t count) override;
    Task<LeaderboardEntriesResult> GetMoreEntries(const std::string& leaderboardName, int32_t maxEntries,
                                                  const std::string& cursor,
                                                  FetchDirection direction) override;
    Task<LeaderboardEntriesResult> GetEntriesAroundCurrentPlayer(const std::string& leaderboardName,
                                                                 int32_t maxEntries) override;
    Task<LeaderboardEntryResult> GetCurrentPlayerEntry(const std::string& leaderboardName) override;
    Task<LeaderboardInfoResult> GetLeaderboardInfo(const std::string& leaderboardName) override;
};

} // namespace mb::dravell
