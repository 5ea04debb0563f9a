/*
 * Gives the game static entry points that forward to the matching feature interface of the current
 * implementation. Each call asks SdkHolder afresh and keeps no reference, so calls made after a
 * reset reach the new implementation. The first call may itself create the implementation, on the
 * calling thread. Tasks are passed back untouched, so their continuations run on whichever thread
 * completes them, or at once if already done. Exceptions go through to the caller, apart from the
 * one SetActiveLayout handles.
 */
#include "platform/ServiceFacades.h"

#include "engine/core/Log.h"
#include "platform/DravellSdk.h"
#include "platform/DvLog.h"
#include "platform/SdkProvider.h"
#include "platform/StatusName.h"

namespace mb::dravell {
Task<LeaderboardEntriesResult> Leaderboards::GetTopEntries(const std::string& leaderboardName,
                                                           int32_t maxEntries) {
    return SdkHolder::dvsdk().GetLeaderboardsApi().GetTopEntries(leaderboardName, maxEntries);
}
// The cursor is passed on as it is, without a check, and should come from a page fetched earlier
// from the same board.
Task<LeaderboardEntriesResult> Leaderboards::GetMoreEntries(const std::string& leaderboardName,
                                                            int32_t maxEntries, const std::string& cursor,
                                                            FetchDirection direction) {
    return SdkHolder::dvsdk().GetLeaderboardsApi().GetMoreEntries(leaderboardName, maxEntries, cursor,
                                                                  direction);
}
Task<LeaderboardEntriesResult> Leaderboards::GetEntriesAroundCurrentPlayer(const std::string& leaderboardName,
                                                                           int32_t maxEntries) {
    return SdkHolder::dvsdk().GetLeaderboardsApi().GetEntriesAroundCurrentPlayer(leaderboardName, maxEntries);
}
Task<LeaderboardEntryResult> Leaderboards::GetCurrentPlayerEntry(const std::string& leaderboardName) {
    return SdkHolder::dvsdk().GetLeaderboardsApi().GetCurrentPlayerEntry(leaderboardName);
}
Task<LeaderboardInfoResult> Leaderboards::GetLeaderboardInfo(const std::string& leaderboardName) {
    return SdkHolder::dvsdk().GetLeaderboardsApi().GetLeaderboardInfo(leaderboardName);
}

// Nothing comes back from here, so a caller that needs the status or the new aggregate has to use
// SubmitStatNow.
void Stats::SubmitStat(const StatItem& statItem) {
    SdkHolder::dvsdk().GetStatsApi().SubmitStat(statItem);
}
Task<SubmitStatResult> Stats::SubmitStatNow(const StatItem& statItem) {
    return SdkHolder::dvsdk().GetStatsApi().SubmitStatNow(statItem);
}
Task<AggregatedStatResult> Stats::GetAggregatedStat(const std::string& statName) {
    return SdkHolder::dvsdk().GetStatsApi().GetAggregatedStat(statName);
}

Task<UnlockAchievementResult> Achievements::UnlockAchievement(const std::string& achievementName) {
    return SdkHolder::dvsdk().GetAchievementsApi().UnlockAchievement(achievementName);
}
Task<AchievementsResult> Achievements::GetAchievements() {
    return SdkHolder::dvsdk().GetAchievementsApi().GetAchievements();
}
void Achievements::ShowAchievementsPanel() {
    SdkHolder::dvsdk().GetAchievementsApi().ShowAchievementsPanel();
}

void DravellMessaging::OnPushToken(const std::string& pushDeviceToken) {
    // The token itself stays out of every log.
    mb::Log::Info("onPushToken");
    SdkHolder::dvsdk().GetMessagingApi().OnPushToken(pushDeviceToken);
}
void DravellMessaging::OnMessagingEvent(MessagingEventType eventType, const std::string& jsonString) {
    // Only the type is logged; the JSON body is left out. The line is written before the call, so
    // it is there even when the implementation throws.
    mb::Log::Info("onMessagingEvent " + ToString(eventType));
    SdkHolder::dvsdk().GetMessagingApi().OnMessagingEvent(eventType, jsonString);
}
void DravellMessaging::OnDeeplinkReceived(const std::string& deepLinkURL, bool processedByGame) {
    mb::Log::Info("OnDeeplinkReceived deepLinkURL=" + deepLinkURL +
                  " processedByGame=" + TrueFalse(processedByGame));
    SdkHolder::dvsdk().GetMessagingApi().OnDeeplinkReceived(deepLinkURL, processedByGame);
}

void SecondScreenInputController::SetActiveLayout(const std::string& layoutName) {
    // The block covers both the accessor and the call, since either may be the one to raise
    // NotSupportedError. A platform without a second screen thus turns the request into a log
    // line, while other exceptions still reach the caller.
    try {
        SdkHolder::dvsdk().GetSecondScreenInputControllerApi().SetActiveLayout(layoutName);
    } catch (const NotSupportedError&) {
        DvLog::Log("SecondScreenInputController - Not supported on current platform");
    }
}

} // namespace mb::dravell
