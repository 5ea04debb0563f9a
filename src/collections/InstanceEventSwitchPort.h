#pragma once
#include "engine/core/Port.h"

namespace mb {

// Whether the game server's last reply switched the instance events on. With no server attached
// (offline, a rules test) they stay off.
class InstanceEventSwitchPort : public Port<InstanceEventSwitchPort> {
public:
    virtual bool IsInstanceEventOn() const { return false; }
};

} // namespace mb
