#include "platform/DvLog.h"

#include "engine/core/Log.h"

#include <string>

namespace mb::dravell {

void DvLog::Log(std::string_view message) {
    std::string line(Prefix);
    line += message;
    mb::Log::Info(line);
}

} // namespace mb::dravell
