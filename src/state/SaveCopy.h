#pragma once
#include "engine/core/DateTime.h"
#include "state/SlotCodec.h"

#include <optional>
#include <string>

namespace mb {

// One copy of the town as it was found: the cloud's, or the backup's. A copy is readable when its
// slot begins with the time the game wrote it, parses, and every key the loader reads decodes;
// anything else (no bytes at all, zeros, a slot of no entries, garbage) is damaged and is never
// loaded. Only a copy that is not there is missing.
struct SaveCopy {
    enum class State { Missing, Damaged, Readable };

    State state = State::Missing;
    // The slot bytes of a readable copy.
    Bytes slot;
    // What was found of a damaged copy, as it was found, to be kept aside.
    std::string found;
    bool keptAside = false;
    DateTime savedAt;
    int cats = 0;

    bool IsReadable() const { return state == State::Readable; }
    bool IsDamaged() const { return state == State::Damaged; }
    void MarkDamaged();

    // None is a missing copy.
    static SaveCopy FromSlot(const std::optional<Bytes>& bytes);
    // The backup's text: empty is a missing copy, text that is not Base64 a damaged one.
    static SaveCopy FromBackupText(const std::string& text);
};

} // namespace mb
