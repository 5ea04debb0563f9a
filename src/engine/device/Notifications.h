#pragma once
#include "engine/core/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

namespace mb {

// Local notifications with channels. On the desktop nothing pops up: each one is written to
// <data>/notifications.log, a bounded log, so a player or a test can read what would have shown.
class Notifications {
public:
    static constexpr const char* LogName = "notifications.log";

    struct Scheduled {
        int id = 0;
        std::string channel;
        std::string title;
        std::string body;
        DateTime fireAt;
    };

    static void RegisterChannel(std::string_view id, std::string_view name);
    static bool HasChannel(std::string_view id);
    // An unknown channel is a fault; the id of the new notification, or 0.
    static int Schedule(std::string_view channel, std::string_view title, std::string_view body,
                        DateTime fireAt);
    static void Cancel(int id);
    static void CancelAll();
    static const std::vector<Scheduled>& Pending();
    // The desktop never asks: permission is always granted.
    static bool HasPermission() { return true; }
    static void Reset();
};

} // namespace mb
