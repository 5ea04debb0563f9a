#pragma once
#include "foundation/ListContains.h"
#include "state/records/EventData.h"

#include <vector>

namespace mb {

// A stepped event's claims: a step's reward is taken once, and only once the step is open.
struct EventSteps {
    static bool CanClaim(const EventData& event, const std::vector<int>& claimed, int step) {
        return step <= event._unlockValue && !ListContains(claimed, step);
    }
};

} // namespace mb
