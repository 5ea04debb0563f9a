/*
 * Appends each event to a bounded log as one JSON object, with the event's name placed ahead of
 * the caller's fields.
 */
#include "engine/device/Analytics.h"

#include "engine/device/BoundedLog.h"
#include "engine/device/Json.h"

namespace mb {

void Analytics::Event(std::string_view name, const std::vector<std::pair<std::string, std::string>>& fields) {
    static const BoundedLog log(LogName);
    std::vector<std::pair<std::string, std::string>> line{{"event", std::string(name)}};
    line.insert(line.end(), fields.begin(), fields.end());
    log.Append(Json::ObjectOfTexts(line));
}

} // namespace mb
