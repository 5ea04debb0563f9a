#pragma once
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
    // One transaction: all of it lands, or none.
    bool Write(bool clearFirst, const Changes& changes, std::string& error);
    void Close();

private:
    bool Execute(const char* sql, std::string& error);
    bool ReadAll(Values& values, std::string& error);

    sqlite3* db_ = nullptr;
};

} // namespace mb
