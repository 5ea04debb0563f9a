#include "platform/LeaderboardTypes.h"

#include "platform/StatusName.h"

namespace mb::dravell {

namespace models = SerializableLeaderboardsModels;

std::string ToString(LeaderboardStatus status) {
    return StatusName(int32_t(status), {{0, "Ok"},
                                        {1000, "ErrorUnknown"},
                                        {1001, "ErrorUnknownLeaderboard"},
                                        {1003, "ErrorNetwork"},
                                        {1004, "ErrorPlatformNotInitialized"},
                                        {1005, "ErrorUserProfileNotSelected"},
                                        {1006, "ErrorInterruptedByProfileSwitch"},
                                        {1008, "ErrorIO"},
                                        {1009, "ErrorInternal"},
                                        {1010, "ErrorValidation"},
                                        {1011, "ErrorTimedOut"},
                                        {2000, "ErrorEntryNotFound"}});
}

LeaderboardEntry LeaderboardRecords::From(const models::LeaderboardEntry& model) {
    LeaderboardEntry entry{model.position, model.rank, model.score, {}};
    if (model.playerIdentity) {
        entry.playerIdentity.playerId = model.playerIdentity->playerId.value_or("");
        const auto& handle = model.playerIdentity->handle;
        if (handle && !handle->empty()) entry.playerIdentity.handle = *handle;
    }
    return entry;
}

LeaderboardEntriesResult LeaderboardRecords::From(const models::LeaderboardEntriesResult& model) {
    LeaderboardEntriesResult result{LeaderboardStatus(model.status), std::nullopt};
    const auto& page = model.page;
    if (!page || !page->startCursor || !page->endCursor || !page->leaderboardEntries) return result;
    LeaderboardEntryPage built{
        *page->startCursor, *page->endCursor, page->hasMoreBeforeStart, page->hasMoreAfterEnd, {}};
    for (const auto& entry : *page->leaderboardEntries)
        built.leaderboardEntries.push_back(From(entry));
    result.page = std::move(built);
    return result;
}

LeaderboardEntryResult LeaderboardRecords::From(const models::LeaderboardEntryResult& model) {
    LeaderboardEntryResult result{LeaderboardStatus(model.status), std::nullopt};
    if (model.entry && model.entry->playerIdentity) result.entry = From(*model.entry);
    return result;
}

LeaderboardInfoResult LeaderboardRecords::From(const models::LeaderboardInfoResult& model) {
    LeaderboardInfoResult result{LeaderboardStatus(model.status), std::nullopt};
    if (model.leaderboardInfo && model.leaderboardInfo->name)
        result.leaderboardInfo = LeaderboardInfo{model.leaderboardInfo->count, *model.leaderboardInfo->name};
    return result;
}

} // namespace mb::dravell
