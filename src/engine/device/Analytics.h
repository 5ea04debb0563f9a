#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mb {

// What the game would report about play. Nothing leaves the machine: events go to
// <data>/analytics.log, a bounded log.
class Analytics {
public:
    static constexpr const char* LogName = "analytics.log";
    static void Event(std::string_view name,
                      const std::vector<std::pair<std::string, std::string>>& fields = {});
};

} // namespace mb
