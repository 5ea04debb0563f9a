#pragma once
#include "engine/core/MethodGroup.h"

namespace mb {

class DravellSlotData;

// The loader of the player state: every key of the slot dictionary in a fixed order, each with what
// its field gets when the key is missing (a default, a writer that stores the new value, a fresh
// draw, or the field as it stands), then the lists filed by type and the town's first work place.
class StateLoader : public MethodGroup<StateLoader> {
public:
    // Loads the live state from the save store's dictionary. A key that cannot be decoded leaves
    // the state new and unloaded, with nothing marked to save, and the failure goes on to the caller:
    // the copy is damaged. The cat tower's keys are the exception: one unreadable key clears all six.
    void CheckGameData();
    // Throws SlotDataError when a key the loader would decode cannot be (the tower's keys aside).
    static void Validate(const DravellSlotData& slot);
};

} // namespace mb
