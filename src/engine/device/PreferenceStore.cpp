#include "engine/device/PreferenceStore.h"

#include <sqlite3.h>

namespace mb {
namespace {

// Full sync: the saved game is in here, and a second of writing off the main thread costs nothing.
constexpr const char* Setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                              "CREATE TABLE IF NOT EXISTS preferences("
                              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT NOT NULL);";
constexpr const char* Check = "PRAGMA quick_check;";
constexpr const char* SelectAll = "SELECT key, kind, value FROM preferences;";
constexpr const char* Upsert = "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET kind = ?2, value = ?3;";
constexpr const char* Remove = "DELETE FROM preferences WHERE key = ?1;";
constexpr const char* RemoveAll = "DELETE FROM preferences;";
constexpr int BusyMilliseconds = 2000;

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(handle, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    const char* Column(int index) {
        return reinterpret_cast<const char*>(sqlite3_column_text(handle, index));
    }
};

bool KnownKind(int kind) {
    return kind >= int(PreferenceStore::Kind::Text) && kind <= int(PreferenceStore::Kind::Float);
}

} // namespace

bool PreferenceStore::Execute(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool PreferenceStore::ReadAll(Values& values, std::string& error) {
    Statement check(db_, Check);
    if (!check.handle || sqlite3_step(check.handle) != SQLITE_ROW || std::string(check.Column(0)) != "ok") {
        error = sqlite3_errmsg(db_);
        return false;
    }
    Statement select(db_, SelectAll);
    if (!select.handle) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    int step;
    while ((step = sqlite3_step(select.handle)) == SQLITE_ROW) {
        int kind = sqlite3_column_int(select.handle, 1);
        const char* key = select.Column(0);
        const char* text = select.Column(2);
        if (!key || !text || !KnownKind(kind)) {
            error = "a row of an unknown kind";
            return false;
        }
        // By length, not to the first zero byte: a saved game may hold any bytes.
        values[key] = {Kind(kind), std::string(text, size_t(sqlite3_column_bytes(select.handle, 2)))};
    }
    if (step != SQLITE_DONE) error = sqlite3_errmsg(db_);
    return step == SQLITE_DONE;
}

bool PreferenceStore::Open(const std::string& path, Values& values, std::string& error) {
    Close();
    values.clear();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, BusyMilliseconds);
    if (!Execute(Setup, error) || !ReadAll(values, error)) {
        Close();
        values.clear();
        return false;
    }
    return true;
}

bool PreferenceStore::Write(bool clearFirst, const Changes& changes, std::string& error) {
    if (!db_ || !Execute("BEGIN IMMEDIATE;", error)) return false;
    bool ok = !clearFirst || Execute(RemoveAll, error);
    Statement upsert(db_, Upsert), remove(db_, Remove);
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        Statement& statement = it->second ? upsert : remove;
        sqlite3_reset(statement.handle);
        statement.Bind(1, it->first);
        if (it->second) {
            sqlite3_bind_int(statement.handle, 2, int(it->second->kind));
            statement.Bind(3, it->second->text);
        }
        ok = sqlite3_step(statement.handle) == SQLITE_DONE;
        if (!ok) error = sqlite3_errmsg(db_);
    }
    std::string ignored;
    if (!ok) {
        Execute("ROLLBACK;", ignored);
        return false;
    }
    return Execute("COMMIT;", error);
}

void PreferenceStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

} // namespace mb
