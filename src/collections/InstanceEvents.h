#pragma once
#include "engine/core/MethodGroup.h"

#include <vector>

namespace mb {

// Short events the game server switches on and the calendar dates: which run today (worked out
// afresh at each check, never saved) and which the player has completed (saved).
class InstanceEvents : public MethodGroup<InstanceEvents> {
public:
    static constexpr int MinimumCats = 3;

    void CheckInstanceEvent();
    const std::vector<int>& GetInstanceEvent() const { return ltInstanceEvent; }
    void CompleteInstanceEvent(int index);
    bool IsCompleteInstanceEvent(int index) const;

    std::vector<int> ltInstanceEvent;

protected:
    void ResetInstanceEvents() { ltInstanceEvent.clear(); }
};

} // namespace mb
