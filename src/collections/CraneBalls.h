#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

// The capsule balls in the claw cranes: the normal machine's fifteen, refilled only once empty, and
// the season event machine's ten, refilled while the day's three plays are all left. Picks remove
// balls one by one; the crane screen stores the machine after each.
class CraneBalls : public MethodGroup<CraneBalls> {
public:
    void RefreshBalls();
    void RefreshEventBalls();
    // True when a refill happened and left balls in the machine; maxBall is its ball count after.
    bool CheckAndRefreshBall(int& maxBall, bool eventMode);
    // The ball id in a slot, -1 outside the machine.
    int GetBallData(int slot, bool eventMode) const;
    int GetBallRandIndex();
    bool RemoveBall(int slot);
    bool RemoveEventBall(int slot);
    // Negative to spend a play.
    void AddEventCraneCount(int count);
};

} // namespace mb
