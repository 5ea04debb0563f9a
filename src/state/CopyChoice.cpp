/*
 * Ranks two save copies by readability first, then this device's notes, then cat count and save
 * time.
 */
#include "state/CopyChoice.h"

namespace mb {

CopyChoice::Chosen CopyChoice::Choose(const SaveCopy& cloud, const SaveCopy& backup, Notes notes) {
    if (!cloud.IsReadable()) return backup.IsReadable() ? Chosen::Backup : Chosen::None;
    if (!backup.IsReadable() || notes.cloudHeld) return Chosen::Cloud;
    bool backupIsNewer = backup.savedAt > cloud.savedAt;
    if (notes.cloudWritePending) return backupIsNewer ? Chosen::Backup : Chosen::Cloud;
    // With 10 cats in the cloud, a backup of 13 does not win by count; 14 does.
    bool manyMoreCats = backup.cats > cloud.cats + ExtraCatsThatWin;
    bool slightlyNewer =
        backupIsNewer && (backup.savedAt - cloud.savedAt).TotalSeconds() < NewerBackupWinsSeconds;
    return manyMoreCats || slightlyNewer ? Chosen::Backup : Chosen::Cloud;
}

} // namespace mb
