#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mb::dravell {

enum class AchievementStatus : int32_t {
    Ok = 0,
    ErrorUnknown = 1000,
    ErrorNetwork = 1003,
    ErrorPlatformNotInitialized = 1004,
    ErrorUserProfileNotSelected = 1005,
    ErrorInterruptedByProfileSwitch = 1006,
    ErrorInternal = 1009,
    ErrorTimedOut = 1011,
    ErrorUnavailable = 1012,
    ErrorUnknownAchievement = 2000,
    ErrorArchivedAchievement = 2001,
};
std::string ToString(AchievementStatus status);

struct Achievement {
    std::string name;
    bool isLocked = true;
};

struct AchievementsResult {
    AchievementStatus status = AchievementStatus::Ok;
    std::optional<std::vector<Achievement>> achievements;
};

struct UnlockAchievementResult {
    AchievementStatus status = AchievementStatus::Ok;
    std::optional<Achievement> achievement;
};

enum class MessagingEventType : int32_t {
    PushNotificationReceived = 0,
    PushNotificationPresented = 1,
    PushNotificationAcknowledged = 2,
    PushNotificationDismissed = 3,
    PushNotificationIgnored = 4,
    LocalNotificationScheduled = 5,
};
std::string ToString(MessagingEventType type);

} // namespace mb::dravell
