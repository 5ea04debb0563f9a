#pragma once
#include "platform/SdkApi.h"

namespace mb::dravell {

// The platform's boards of ranked scores. Pages carry two opaque cursors to page on from.
class Leaderboards {
public:
    static Task<LeaderboardEntriesResult> GetTopEntries(const std::string& leaderboardName,
                                                        int32_t maxEntries);
    static Task<LeaderboardEntriesResult> GetMoreEntries(const std::string& leaderboardName,
                                                         int32_t maxEntries, const std::string& cursor,
                                                         FetchDirection direction);
    static Task<LeaderboardEntriesResult> GetEntriesAroundCurrentPlayer(const std::string& leaderboardName,
                                                                        int32_t maxEntries);
    static Task<LeaderboardEntryResult> GetCurrentPlayerEntry(const std::string& leaderboardName);
    static Task<LeaderboardInfoResult> GetLeaderboardInfo(const std::string& leaderboardName);
};

// Named values the game submits and the platform sums up.
class Stats {
public:
    using StatItem = dravell::StatItem;
    using AggregatedStat = dravell::AggregatedStat;
    using SubmitStatResult = dravell::SubmitStatResult;
    using AggregatedStatResult = dravell::AggregatedStatResult;
    using StatsStatus = dravell::StatsStatus;

    // Fire and forget.
    static void SubmitStat(const StatItem& statItem);
    static Task<SubmitStatResult> SubmitStatNow(const StatItem& statItem);
    static Task<AggregatedStatResult> GetAggregatedStat(const std::string& statName);
};

class Achievements {
public:
    static Task<UnlockAchievementResult> UnlockAchievement(const std::string& achievementName);
    static Task<AchievementsResult> GetAchievements();
    static void ShowAchievementsPanel();
};

// What the game tells the platform of pushes, notifications and links.
class DravellMessaging {
public:
    using MessagingEventType = dravell::MessagingEventType;
    static void OnPushToken(const std::string& pushDeviceToken);
    static void OnMessagingEvent(MessagingEventType eventType, const std::string& jsonString);
    static void OnDeeplinkReceived(const std::string& deepLinkURL, bool processedByGame);
};

class SecondScreenInputController {
public:
    static void SetActiveLayout(const std::string& layoutName);
};

// Raised by a service that the current platform does not offer.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace mb::dravell
