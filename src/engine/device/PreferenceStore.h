#pragma once
#include "engine/device/SaveTrouble.h"

#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace mb {

// The SQLite file behind Preferences. Used by the preference writer's thread alone once open.
class PreferenceStore {
public:
    enum class Kind { Text = 0, Int = 1, Float = 2 };
    struct Value {
        Kind kind = Kind::Text;
        std::string text;
    };
    using Values = std::map<std::string, Value, std::less<>>;
    // A change per key; nothing means the key goes.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore() { Close(); }

    // Opens or makes the file and reads every value; false, with why, when it is not a readable
    // preferences file.
    bool Open(const std::string& path, Values& values, std::string& error);
    // Whether the last Open failed because the file is no sound preferences file (not a database,
    // damaged, rows of unknown kinds), rather than because the disk would not let it be opened.
    bool Damaged() const { return damaged_; }
    // Reads every value without writing anything beside the file, for a disk that refuses the
    // companions SQLite needs (a full one); what the journal still held is not seen.
    static bool ReadOnly(const std::string& path, Values& values, std::string& error);
    // One transaction: all of it lands, or none.
    bool Write(bool clearFirst, const Changes& changes, std::string& error);
    // Why the last write failed, in the terms the player is told.
    SaveTrouble::Cause FailureCause() const { return cause_; }
    // False once the file opened is no longer at its path (removed, or replaced by another): what
    // is written then would go to a file no later start reads.
    bool IsStillAtItsPath() const;
    const std::string& Path() const { return path_; }
    void Close();

private:
    bool Execute(const char* sql, std::string& error);
    bool ReadAll(Values& values, std::string& error);
    // Notes why the last call failed, and adds the system's reason to its error text.
    void NoteFailure(std::string& error);

    sqlite3* db_ = nullptr;
    std::string path_;
    // The opened file's identity, to tell it from another file put at the same path.
    unsigned long long device_ = 0, inode_ = 0;
    SaveTrouble::Cause cause_ = SaveTrouble::Cause::Other;
    bool damaged_ = false;
};

} // namespace mb
