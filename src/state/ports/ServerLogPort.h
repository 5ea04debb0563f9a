#pragma once
#include "engine/core/Port.h"

#include <string>

namespace mb {

// Log lines for the game server. The server client attaches itself while it lives.
class ServerLogPort : public Port<ServerLogPort> {
public:
    virtual void PushServerLog(const std::string& text) {}
};

} // namespace mb
