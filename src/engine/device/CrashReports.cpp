/*
 * Appends each failure to a bounded log as one JSON object holding its kind and its message.
 */
#include "engine/device/CrashReports.h"

#include "engine/device/BoundedLog.h"
#include "engine/device/Json.h"

#include <string>

namespace mb {

void CrashReports::Record(std::string_view kind, std::string_view message) {
    static const BoundedLog log(LogName);
    log.Append(Json::ObjectOfTexts({{"kind", std::string(kind)}, {"message", std::string(message)}}));
}

} // namespace mb
