/*
 * Declares the abstract surface through which the game reaches the platform: one nested interface
 * for each Feature, plus direct calls for the menu, the locale, crash reports and events.
 * SdkProvider makes and owns the implementation; the facades get it from SdkHolder, take a feature
 * interface from its accessor and forward the call. A call that returns a Task may be completed on
 * another thread, so its caller must not assume the main thread in a continuation. The accessors
 * return references, which must not be kept once SdkProvider::Reset has ended the implementation.
 */
#pragma once
#include "platform/AchievementTypes.h"
#include "platform/CloudSaveTypes.h"
#include "platform/DravellSdkTypes.h"
#include "platform/LeaderboardTypes.h"
#include "platform/PlayerIdentityTypes.h"
#include "platform/StatsTypes.h"
#include "platform/Task.h"

#include <exception>
#include <string>
#include <vector>

namespace mb::dravell {

// Declared by name alone, which is enough because LogInGameEvent takes it by reference. An
// implementation that reads the event has to include the full type.
class InGameEvent;

// Each value has its own accessor on SdkApi, for instance CloudSave with GetCloudSaveApi, so a new
// feature needs a member here, an interface and an accessor.
enum class Feature : int32_t {
    PlayerIdentity = 0,
    Messaging = 1,
    CloudSave = 2,
    Stats = 3,
    Leaderboards = 4,
    SecondScreenInputController = 5,
    Achievements = 6,
};

// The layer's general status set; each feature answers with its own.
enum class StatusCode : int32_t {
    Ok = 0,
    ErrorUnknown = 1000,
    ErrorNotFound = 1001,
    ErrorSlotLimitExceeded = 1002,
    ErrorNetwork = 1003,
    ErrorPlatformNotInitialized = 1004,
    ErrorUserProfileNotSelected = 1005,
    ErrorInterruptedByProfileSwitch = 1006,
    ErrorSizeLimitExceeded = 1007,
    ErrorIO = 1008,
    ErrorInternal = 1009,
    ErrorValidation = 1010,
    ErrorTimedOut = 1011,
    ErrorUnavailable = 1012,
    // Where a feature's own codes begin. StatsStatus uses 2000 for ErrorUnknownStat and 2001 for
    // ErrorArchivedStat, so a number from here up can be read only together with the feature that
    // answered.
    ErrorCustomStart = 2000,
};

// One implementation of the platform: on a phone the bridge to the platform's SDK, on the
// desktop the profile and slot files, and the dummy that knows no one.
class SdkApi {
public:
    // Handed out by value from GetCrashReporterConfig, so a caller's copy does not follow later
    // changes to the configuration.
    struct CrashReporterConfig {
        std::string ID; // the crash-report project id
        std::string guid;
    };

    // The arguments come by reference and may be gone when the call returns, before the Task
    // completes. An implementation that does its work on another thread has to copy them first;
    // the same holds for the other interfaces here.
    class ICloudSave {
    public:
        virtual ~ICloudSave() = default;
        virtual Task<GetSlotIdsResult> GetSlotIds() = 0;
        virtual Task<SaveSlotResult> SaveSlot(const std::string& slotId, const SlotInfo& slotInfo) = 0;
        virtual Task<ReadSlotResult> ReadSlot(const std::string& slotId) = 0;
        virtual Task<DeleteSlotResult> DeleteSlot(const std::string& slotId) = 0;
        virtual Task<ResolveConflictResult> ResolveConflict(const std::string& slotId,
                                                            CloudSaveResolution resolution) = 0;
    };

    class IPlayerIdentity {
    public:
        virtual ~IPlayerIdentity() = default;
        // At once, on the calling thread.
        virtual std::optional<PlayerIdentity> GetCurrentPlayer() = 0;
        virtual Task<GetPlayerIdentitiesResult>
        GetPlayerIdentities(const std::vector<std::string>& playerIds) = 0;
    };

    class ILeaderboards {
    public:
        virtual ~ILeaderboards() = default;
        virtual Task<LeaderboardEntriesResult> GetTopEntries(const std::string& leaderboardName,
                                                             int32_t count) = 0;
        // Pages on from an earlier answer: the cursor is one that came with a page, and the
        // direction says which way to go from it.
        virtual Task<LeaderboardEntriesResult> GetMoreEntries(const std::string& leaderboardName,
                                                              int32_t maxEntries, const std::string& cursor,
                                                              FetchDirection direction) = 0;
        virtual Task<LeaderboardEntriesResult>
        GetEntriesAroundCurrentPlayer(const std::string& leaderboardName, int32_t maxEntries) = 0;
        virtual Task<LeaderboardEntryResult> GetCurrentPlayerEntry(const std::string& leaderboardName) = 0;
        virtual Task<LeaderboardInfoResult> GetLeaderboardInfo(const std::string& leaderboardName) = 0;
    };

    class IStats {
    public:
        virtual ~IStats() = default;
        // The two ways to submit differ in what the caller learns: this one's task brings a status
        // and, when present, the submitted and aggregated values, while SubmitStat gives no sign
        // of success or failure.
        virtual Task<SubmitStatResult> SubmitStatNow(const StatItem& statItem) = 0;
        virtual void SubmitStat(const StatItem& statItem) = 0;
        virtual Task<AggregatedStatResult> GetAggregatedStat(const std::string& statName) = 0;
    };

    class IAchievements {
    public:
        virtual ~IAchievements() = default;
        virtual Task<UnlockAchievementResult> UnlockAchievement(const std::string& achievementName) = 0;
        virtual Task<AchievementsResult> GetAchievements() = 0;
        virtual void ShowAchievementsPanel() = 0;
    };

    // Here the game informs the platform, so nothing is returned and no task has to be awaited.
    class IMessaging {
    public:
        virtual ~IMessaging() = default;
        virtual void OnPushToken(const std::string& pushDeviceToken) = 0;
        virtual void OnMessagingEvent(MessagingEventType eventType, const std::string& jsonString) = 0;
        virtual void OnDeeplinkReceived(const std::string& deepLinkURL, bool processedByGame) = 0;
    };

    class ISecondScreenInputController {
    public:
        virtual ~ISecondScreenInputController() = default;
        // Where this is not offered, NotSupportedError may come from here or already from the
        // accessor; the facade catches both and logs them.
        virtual void SetActiveLayout(const std::string& layoutName) = 0;
    };

    // Virtual because SdkProvider deletes the implementation through a pointer to this base.
    virtual ~SdkApi() = default;

    virtual void ShowDravellMenu(int location) = 0;
    virtual void HideDravellMenu() = 0;
    virtual void ShowDravellAccessButton() = 0;
    virtual void HideDravellAccessButton() = 0;
    virtual void SetLocale(const Locale& locale) = 0;
    // For the Android implementation SdkProvider calls this while it holds the creation lock,
    // which is not recursive, so an implementation must not call InitializeSdkImpl from here.
    virtual void SetupCrashReporter() = 0;
    virtual CrashReporterConfig GetCrashReporterConfig() = 0;
    // Null when there is no exception to speak of.
    virtual void LogHandledException(const std::exception* exception) = 0;
    virtual void LeaveBreadcrumb(const std::string& message) = 0;
    virtual void UpdateCrashReporterConfig() = 0;
    virtual void SendCLEvent(const std::string& clTypeName, const std::string& eventDataJson) = 0;
    virtual void LogInGameEvent(const InGameEvent& inGameEvent) = 0;
    // The facades do not ask this before they forward a call, so a caller that wants to know
    // beforehand has to ask for itself.
    virtual bool IsFeatureSupported(Feature feature) = 0;
    virtual std::string GetNativeSdkVersion() = 0;
    virtual ILeaderboards& GetLeaderboardsApi() = 0;
    virtual IStats& GetStatsApi() = 0;
    virtual IAchievements& GetAchievementsApi() = 0;
    virtual IPlayerIdentity& GetPlayerIdentityApi() = 0;
    virtual ICloudSave& GetCloudSaveApi() = 0;
    virtual IMessaging& GetMessagingApi() = 0;
    virtual ISecondScreenInputController& GetSecondScreenInputControllerApi() = 0;
    virtual void PublishToEventSink(const std::string& name, const std::string& data) = 0;
};

} // namespace mb::dravell
