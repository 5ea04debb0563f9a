#pragma once
#include "state/records/EventData.h"

#include <cstddef>
#include <initializer_list>

namespace mb {

// The season's board games keep their counters in the season record's free-gift slots. A board's
// slots are laid out on its first use in its season; every board answers nothing outside it.
struct BoardSlots {
    // Whether the running season is one of the board's types.
    static bool IsRunning(const EventData& season, std::initializer_list<int> types) {
        if (!season._isActive) return false;
        for (int type : types)
            if (season._type == type) return true;
        return false;
    }
    // Appends count zero slots when fewer are there; true when it did, and the record wants saving.
    static bool LayOut(EventData& season, size_t count) {
        if (season._rewardComplete_normal.size() >= count) return false;
        season._rewardComplete_normal.insert(season._rewardComplete_normal.end(), count, 0);
        return true;
    }
};

} // namespace mb
