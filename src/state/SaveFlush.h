#pragma once
#include "engine/core/MethodGroup.h"
#include "state/ES3File.h"

#include <string_view>

namespace mb {

// The data manager's dirty mark and the flushes that hand the slot to the save store. Writers only
// put values into the slot dictionary and set the mark; the slot goes out at most once a frame.
class SaveFlush : public MethodGroup<SaveFlush> {
public:
    // Some key was written since the slot last went out.
    bool existSave = false;
    ES3File esFile;

    // Stores one value under its key and marks the state for the next flush.
    template <class T>
    void WriteKey(std::string_view key, const T& value) {
        existSave = true;
        esFile.Save(key, value);
    }
    void MarkDirty() { existSave = true; }

    // At the end of every frame of the stage (isStageScene) or the tower; waits while the player
    // holds a long press or the world sleeps.
    void SaveActionFrame(bool isStageScene);
    // The world clock's steps and a few screens. The mark stays while the save policy writes
    // nothing, so a change made within a second of the last backup goes out with a later flush.
    void SaveActionInvoke();
    // Before quitting or reloading: whatever is marked reaches the backup now, unless the policy
    // forbids saving at all.
    void SaveBeforeLeaving();
};

} // namespace mb
