#pragma once
#include <string>
#include <system_error>

namespace mb {

// The player's data folder: $XDG_DATA_HOME/mossbrook, or what --data-dir names. One process plays on
// a folder at a time; it holds the folder's lock while it runs.
class DataFolder {
public:
    static const std::string& Path();
    static void Set(std::string path);
    // The default place, from the environment.
    static std::string Default();
    // A file inside it.
    static std::string File(const std::string& name);
    // Makes the folder and any missing above it, each one the player's alone (0700) whatever the
    // umask, as the data folder is; false, with why, when it cannot be made.
    static bool MakeFolder(const std::string& path, std::error_code& error);
    // The lock found the folder not there, and not to be made (under a parent the game may not
    // write, or on a read-only disk): the game plays on as with a read-only save.
    static bool CannotBeMade();

    // --- The lock. Taken before anything is read; released when the game closes or the process ends.
    // False, with a sentence for the player in error, when another game holds the folder.
    static bool Lock(std::string& error);
    static void Unlock();
    static bool IsLocked();
};

} // namespace mb
