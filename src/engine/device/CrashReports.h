#pragma once
#include <string_view>

namespace mb {

// Reports of failures the player did not see. Kept in <data>/crash-reports.log, a bounded log.
class CrashReports {
public:
    static constexpr const char* LogName = "crash-reports.log";
    static void Record(std::string_view kind, std::string_view message);
};

} // namespace mb
