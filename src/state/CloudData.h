#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "platform/CloudSaveTypes.h"
#include "state/DravellSlotData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// Settings of the typed store's loads; they change nothing.
class ES3Settings {};

// The save store: typed load and store by key over the one live slot dictionary, and the policy
// that writes the slot out to the local backup (at most once a second) and to the platform's
// cloud slot (every 30 seconds, or at once when forced; after a failed cloud write the pause
// doubles until one goes through). At the start of the stage it reads the cloud slot, settles a
// conflict, chooses between the cloud's copy and the backup and loads the town. A copy that cannot
// be read is never loaded and never lost: it is kept aside and the other copy is loaded.
class CloudData {
public:
    // Fail: nothing is written; ToLocal: the backup only; ToSlot: the backup and the cloud slot.
    enum class SaveMode { Fail = 0, ToLocal = 1, ToSlot = 2 };

    static inline const std::vector<std::string> UserSlots{"GameData"};
    static constexpr const char* SlotKey = "GameData";

    // Time of the last write to the cloud slot, successful or not.
    static inline DateTime s_LastSavedTime;
    // Time of the last write to the backup alone.
    static inline DateTime s_LastSavedLocalTime;
    // The chooser the loader opened waits for the player: nothing is written meanwhile.
    static inline bool s_IsForceNotSave = false;
    // The chooser a conflicting cloud write opened waits for the player.
    static inline bool s_IsForceNotSaveForConflict = false;

    // Starts the times at the game clock's now, once per run.
    static void SetUp();
    static DravellSlotData& SlotData();

    // --- Typed load and store. A key that cannot be read or written marks a user-data error and
    // the failure goes on to the caller.
    template <class T>
    static T Load(std::string_view key, T fallback) {
        try {
            return SlotData().Load<T>(key, std::move(fallback));
        } catch (...) {
            MarkUserDataError();
            throw;
        }
    }
    // Reads nothing: the value's default.
    template <class T>
    static T Load(std::string_view key) {
        return T{};
    }
    template <class T>
    static T Load(std::string_view key, std::string_view filePath, T fallback) {
        return Load<T>(key, std::move(fallback));
    }
    template <class T>
    static T Load(std::string_view key, T fallback, const ES3Settings&) {
        return Load<T>(key, std::move(fallback));
    }
    template <class T>
    static void Save(std::string_view key, const T& value) {
        try {
            SlotData().Save(key, value);
        } catch (...) {
            MarkUserDataError();
            throw;
        }
    }
    static bool KeyExists(std::string_view key);
    static void DeleteKey(std::string_view key);
    // "userID" answers the platform's current player, none when nobody plays; any other key none.
    static std::optional<std::string> LoadString(std::string_view key);
    // The device's UTC time, not the game clock.
    static DateTime GetTimestamp();

    // --- Writing by the policy.
    static SaveMode HowSave(bool isForce);
    // Writes by the policy and tells the callback whether the write went through; a cloud write is
    // waited for frame by frame, off the main thread.
    static Routine SaveDataToSlot(bool isForce, std::function<void(bool)> callback);
    // The flushes' unforced write; answers what the policy chose.
    static SaveMode CreateBackup();
    // Before quitting or reloading: the backup now, whenever saving is allowed at all.
    static bool WriteBackupNow();
    // For a flush the once-a-second rule refused while frames are slow: the backup is made now and
    // reaches the disk as soon as its second is up, rather than with the first frame after that,
    // which may come seconds later. False when there is nothing to hold (saving is not allowed, or
    // the second is already up).
    static bool HoldBackupUntilDue();

    // --- Loading.
    // Reads the cloud slot, blocking, and loads the chosen copy. While a town is loaded (back from
    // the tower) the live state and dictionary stay as they are.
    static void LoadGameData();
    // Chooses between the cloud's copy and the backup and loads it; with neither a new town begins.
    // cloudReadFailed: the cloud could not be read, so a new town must not overwrite it.
    static void DravellBuild_SetData(std::optional<Bytes> cloud, bool cloudReadFailed = false);
    static dravell::ResolveConflictResult CallResolveConflict(dravell::CloudSaveResolution resolution);

    // --- The platform's slots.
    // Deletes every cloud slot but the game's own, one a frame.
    static Routine RemoveInvalidSlotId();
    // Deletes every cloud slot, blocking, then tells the "delete" scene how it went.
    static void DeletePlayerData();
    // Forgets everything: the dictionary, the cloud slot and the backup.
    static void DeleteFile();

private:
    static void MarkUserDataError();
};

} // namespace mb
