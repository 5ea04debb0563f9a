#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mb {

// Local preferences in <data>/preferences.sqlite: texts, ints and floats by key. There is no save
// call: a change is kept in memory at once; at the frame's end (or at a HandOver) the changes so
// far go to a writer thread, which writes at most twice a second, in one transaction, so a process
// killed mid-write leaves the old values or the new, never half of a handover. The whole saved
// game lives here, so no frame ever waits for the disk.
class Preferences {
public:
    static constexpr const char* FileName = "preferences.sqlite";
    // Shortest time between two writes of the changes handed over at a frame's end. The town's
    // backup, made at most once a second, skips it (HandOverNow): a killed game loses at most that
    // second, the frame that made the backup and the write.
    static constexpr double WriteInterval = 0.5;
    // A write the disk refused is tried again after twice the pause before it, up to this.
    static constexpr double LongestRetryPause = 30;
    // Closing waits this long at most for the last write: the game is gone within two seconds of
    // being asked to close, whatever the disk does.
    static constexpr double LongestCloseWait = 1.2;

    // Reads every value. A file that cannot be read is kept aside under a new name, never overwritten,
    // and a new file is begun. A disk that refuses to write (read-only, full, the file gone) never
    // stops the game: it plays on from memory, the writer tries again after growing pauses, a file
    // that went is made again whole, and SaveTrouble tells the player.
    static void Open();
    // Writes whatever is pending and closes the file.
    static void Close();
    static bool IsOpen();

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    // The stored value, or the fallback when the key is absent or holds another kind.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static bool HasKey(std::string_view key);
    // Every key that begins with the prefix, in order.
    static std::vector<std::string> KeysStartingWith(std::string_view prefix);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Gives the changes so far to the writer now rather than at the frame's end, which may come a
    // slow drawing later. Changes made after it go with the next handover.
    static void HandOver();
    // HandOver, and the writer starts on it at once rather than after its interval.
    static void HandOverNow();
    // HandOver, and the writer starts on it when the seconds have passed, not before, however long
    // the frames in between take: a write the game's own policy holds back for a while.
    static void HandOverAt(double seconds);
    // Waits until every change so far is on disk, ignoring the interval (tests and tools); false
    // when the disk refused them (they stay pending).
    static bool Flush();
    // Where the last unreadable file was put; empty when none was.
    static const std::string& SetAsidePath();
};

} // namespace mb
