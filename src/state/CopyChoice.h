#pragma once
#include "state/SaveCopy.h"

namespace mb {

// Which copy of the town to load, the cloud's or this device's backup. The backup is written every
// second and the cloud slot every 30 seconds, so a backup a little newer than the cloud is the
// latest play; one much newer loses to the cloud, unless it holds several more cats or a cloud
// write has not gone through since it was made.
class CopyChoice {
public:
    enum class Chosen { None, Cloud, Backup };
    // What this device noted about the cloud slot.
    struct Notes {
        // A cloud write has not answered Ok: the backup may be far ahead of the cloud.
        bool cloudWritePending = false;
        // The backup is a town begun while the cloud could not be read: the cloud's copy is the
        // player's real town.
        bool cloudHeld = false;
    };

    static constexpr double NewerBackupWinsSeconds = 90;
    // More cats than this beyond the cloud's count: the backup wins, however old.
    static constexpr int ExtraCatsThatWin = 3;

    static Chosen Choose(const SaveCopy& cloud, const SaveCopy& backup, Notes notes);
};

} // namespace mb
