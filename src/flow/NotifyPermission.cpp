/*
 * Tells from the system's description whether notifications need the player's consent, reading the
 * level once and keeping it, even when it is 0.
 */
#include "flow/NotifyPermission.h"

#include "engine/device/Notifications.h"
#include "engine/device/SystemInfo.h"

#include <charconv>

namespace mb {
namespace {

constexpr size_t LevelDigits = 2;

} // namespace

int NotifyPermission::ApiLevelOf(std::string_view description) {
    const size_t dash = description.find('-');
    // Two characters must follow the dash: "API-3" is too short and gives 0.
    if (dash == std::string_view::npos || description.size() < dash + 1 + LevelDigits) return 0;
    const char* first = description.data() + dash + 1;
    int level = 0;
    auto [end, error] = std::from_chars(first, first + LevelDigits, level);
    // from_chars accepts "3x" as 3; the end test turns such a half-read level into 0.
    return error == std::errc{} && end == first + LevelDigits && level > 0 ? level : 0;
}

int NotifyPermission::Android_API_Version() {
    if (_android_API_Version == -1) _android_API_Version = ApiLevelOf(SystemInfo::OperatingSystem());
    return _android_API_Version;
}

bool NotifyPermission::Enable_Notify_Permission() {
    return !CanUse_Notify_Permission() || Notifications::HasPermission();
}

void NotifyPermission::Request_Notify_Permission(std::function<void(std::string)> action) {
    if (action) action(PermissionName);
}

} // namespace mb
