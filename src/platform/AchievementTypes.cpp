#include "platform/AchievementTypes.h"

#include "platform/StatusName.h"

namespace mb::dravell {

std::string ToString(AchievementStatus status) {
    return StatusName(int32_t(status), {{0, "Ok"},
                                        {1000, "ErrorUnknown"},
                                        {1003, "ErrorNetwork"},
                                        {1004, "ErrorPlatformNotInitialized"},
                                        {1005, "ErrorUserProfileNotSelected"},
                                        {1006, "ErrorInterruptedByProfileSwitch"},
                                        {1009, "ErrorInternal"},
                                        {1011, "ErrorTimedOut"},
                                        {1012, "ErrorUnavailable"},
                                        {2000, "ErrorUnknownAchievement"},
                                        {2001, "ErrorArchivedAchievement"}});
}

std::string ToString(MessagingEventType type) {
    return StatusName(int32_t(type), {{0, "PushNotificationReceived"},
                                      {1, "PushNotificationPresented"},
                                      {2, "PushNotificationAcknowledged"},
                                      {3, "PushNotificationDismissed"},
                                      {4, "PushNotificationIgnored"},
                                      {5, "LocalNotificationScheduled"}});
}

} // namespace mb::dravell
