#pragma once
#include "engine/core/DateTime.h"
#include "state/SlotCodec.h"

#include <optional>

namespace mb {

// What the save chooser shows of the two copies of a town: how many work places, how long played
// and when saved. A copy that cannot be read shows no count ("?") and no play time.
struct SaveChoice {
    struct Side {
        std::optional<int> workCount;
        int playMinutes = 0;
        DateTime savedAt;
    };
    Side cloud;
    Side device;

    // The cloud side is read first; a failure keeps the blanks for that side and the one after it.
    static SaveChoice FromCopies(const std::optional<Bytes>& local, const std::optional<Bytes>& remote);
};

} // namespace mb
