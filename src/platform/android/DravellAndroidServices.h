/*
 * Declares four thin adapters that put the SdkApi interfaces for leaderboards, stats, achievements
 * and messaging on top of a Java object. They keep no state besides their reference to that
 * object, so calls depend on no earlier call made through the adapter. Methods returning a Task
 * answer later; the void ones hand their data over and give no result.
 */
#pragma once
#include "platform/SdkApi.h"
#include "platform/android/JavaBridge.h"

namespace mb::dravell {

// Boards, stats, achievements and messaging through the platform's Java SDK. Requests with a result
// hand Java a proxy that completes the task on the platform's callback thread.
class DravellAndroidLeaderboardsApi : public SdkApi::ILeaderboards {
public:
    // The reference must not be null, because the methods dereference it without a check. The same
    // holds for the three classes below.
    explicit DravellAndroidLeaderboardsApi(java::Ref sdk) : dvgSdk(std::move(sdk)) {}
    Task<LeaderboardEntriesResult> GetTopEntries(const std::string& leaderboardName, int32_t count) override;
    // The cursor comes from an earlier page's startCursor or endCursor.
    Task<LeaderboardEntriesResult> GetMoreEntries(const std::string& leaderboardName, int32_t maxEntries,
                                                  const std::string& cursor,
                                                  FetchDirection direction) override;
    Task<LeaderboardEntriesResult> GetEntriesAroundCurrentPlayer(const std::string& leaderboardName,
                                                                 int32_t maxEntries) override;
    Task<LeaderboardEntryResult> GetCurrentPlayerEntry(const std::string& leaderboardName) override;
    Task<LeaderboardInfoResult> GetLeaderboardInfo(const std::string& leaderboardName) override;

private:
    java::Ref dvgSdk;
};

class DravellAndroidStatsApi : public SdkApi::IStats {
public:
    explicit DravellAndroidStatsApi(java::Ref sdk) : dvgSdk(std::move(sdk)) {}
    Task<SubmitStatResult> SubmitStatNow(const StatItem& statItem) override;
    // Unlike SubmitStatNow, this gives the caller no way to learn whether the value was accepted.
    void SubmitStat(const StatItem& statItem) override;
    Task<AggregatedStatResult> GetAggregatedStat(const std::string& statName) override;

private:
    java::Ref dvgSdk;
};

class DravellAndroidAchievementsApi : public SdkApi::IAchievements {
public:
    explicit DravellAndroidAchievementsApi(java::Ref sdk) : dvgSdk(std::move(sdk)) {}
    Task<UnlockAchievementResult> UnlockAchievement(const std::string& achievementName) override;
    Task<AchievementsResult> GetAchievements() override;
    void ShowAchievementsPanel() override;

private:
    java::Ref dvgSdk;
};

// Passes events from the device to the SDK; nothing comes back through this class.
class DravellAndroidMessagingApi : public SdkApi::IMessaging {
public:
    explicit DravellAndroidMessagingApi(java::Ref sdk) : dvgSdk(std::move(sdk)) {}
    void OnPushToken(const std::string& pushDeviceToken) override;
    void OnMessagingEvent(MessagingEventType eventType, const std::string& jsonString) override;
    void OnDeeplinkReceived(const std::string& deepLinkURL, bool processedByGame) override;

private:
    java::Ref dvgSdk;
};

} // namespace mb::dravell
