#pragma once
#include "engine/core/MethodGroup.h"

#include <functional>
#include <string>
#include <string_view>

namespace mb {

// The permission to show notifications, which a phone asks of the player once, from Android 13 (API
// level 33) on. The level is read from the system's description. The desktop's names no such level,
// or a lower one, and its notifications need no permission: there the player is never asked.
class NotifyPermission : public MethodGroup<NotifyPermission> {
public:
    static constexpr int FirstAskingLevel = 33;
    static constexpr const char* PermissionName = "android.permission.POST_NOTIFICATIONS";
    // Local preference: the player has answered the request once, whatever the answer.
    static constexpr const char* AnsweredKey = "permission_Notifications";

    // -1 until first read; 0 for a description that names no level.
    int _android_API_Version = -1;

    // The two characters after the description's first "-", read as a number ("API-33" gives 33);
    // 0 when they are no number.
    static int ApiLevelOf(std::string_view description);
    int Android_API_Version();
    bool CanUse_Notify_Permission() { return Android_API_Version() >= FirstAskingLevel; }
    bool Enable_Notify_Permission();
    // Asks the system; the action hears the permission's name on any answer. The desktop answers at
    // once: its notifications are always allowed.
    void Request_Notify_Permission(std::function<void(std::string)> action);
};

} // namespace mb
