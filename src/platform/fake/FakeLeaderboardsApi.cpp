/*
 * Answers every leaderboard query with the same not-found status and no data, handing the result
 * to AnswerOnPool after logging the method's name. The arguments are ignored, so the board, the
 * count and the paging direction make no difference.
 */
#include "platform/fake/FakeLeaderboardsApi.h"

#include "platform/DvLog.h"
#include "platform/fake/PoolTask.h"

namespace mb::dravell {
namespace {
// Shared by the three result types below, so changing it changes the answer of every query here.
constexpr LeaderboardStatus NoEntry = LeaderboardStatus::ErrorEntryNotFound;
} // namespace

Task<LeaderboardEntriesResult> FakeLeaderboardsApi::GetTopEntries(const std::string&, int32_t) {
    DvLog::Log("GetTopEntries");
    // No value at all, rather than an empty list, so callers must check before reading the
    // entries.
    return AnswerOnPool(LeaderboardEntriesResult{NoEntry, std::nullopt});
}

Task<LeaderboardEntriesResult> FakeLeaderboardsApi::GetMoreEntries(const std::string&, int32_t,
                                                                   const std::string&, FetchDirection) {
    DvLog::Log("GetMoreEntries");
    return AnswerOnPool(LeaderboardEntriesResult{NoEntry, std::nullopt});
}

Task<LeaderboardEntriesResult> FakeLeaderboardsApi::GetEntriesAroundCurrentPlayer(const std::string&,
                                                                                  int32_t) {
    DvLog::Log("GetEntriesAroundCurrentPlayer");
    return AnswerOnPool(LeaderboardEntriesResult{NoEntry, std::nullopt});
}

Task<LeaderboardEntryResult> FakeLeaderboardsApi::GetCurrentPlayerEntry(const std::string&) {
    DvLog::Log("GetCurrentPlayerEntry");
    return AnswerOnPool(LeaderboardEntryResult{NoEntry, std::nullopt});
}

// Even the description of a board is reported as not found, whatever its name.
Task<LeaderboardInfoResult> FakeLeaderboardsApi::GetLeaderboardInfo(const std::string&) {
    DvLog::Log("GetLeaderboardInfo");
    return AnswerOnPool(LeaderboardInfoResult{NoEntry, std::nullopt});
}

} // namespace mb::dravell
