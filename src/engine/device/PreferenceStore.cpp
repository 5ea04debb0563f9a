/*
 * Stores preferences as rows of key, kind and value in an SQLite database. Open prepares the file
 * and loads every row into the caller's map, Write then applies a batch of changes in one
 * transaction, and ReadOnly loads a file without keeping it open in this store. Failures return
 * false with a text in error; most database failures also pass through NoteFailure, which records
 * the cause and whether the file is damaged.
 */
#include "engine/device/PreferenceStore.h"

#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mb {
namespace {

// Full sync: the saved game is in here, and a second of writing off the main thread costs nothing.
constexpr const char* Setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                              "CREATE TABLE IF NOT EXISTS preferences("
                              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT NOT NULL);";
constexpr const char* Check = "PRAGMA quick_check;";
constexpr const char* SelectAll = "SELECT key, kind, value FROM preferences;";
// The numbered parameters serve both halves, so binding ?2 and ?3 once covers the insert and the
// update.
constexpr const char* Upsert = "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET kind = ?2, value = ?3;";
constexpr const char* Remove = "DELETE FROM preferences WHERE key = ?1;";
constexpr const char* RemoveAll = "DELETE FROM preferences;";
// How long a call waits on another connection's lock before it fails as busy.
constexpr int BusyMilliseconds = 2000;

// Owns one prepared statement. A failed prepare leaves the handle null, which finalize accepts, so
// callers test the handle or the result of the step.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    void Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so text may go away after the call.
        // Parameters count from 1, while columns count from 0.
        sqlite3_bind_text(handle, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    const char* Column(int index) {
        return reinterpret_cast<const char*>(sqlite3_column_text(handle, index));
    }
};

// Relies on Text and Float being the lowest and highest kinds: one numbered outside them makes
// ReadAll report the file as damaged.
bool KnownKind(int kind) {
    return kind >= int(PreferenceStore::Kind::Text) && kind <= int(PreferenceStore::Kind::Float);
}

} // namespace

bool PreferenceStore::Execute(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    NoteFailure(error);
    return false;
}

// Must run before any other call on the connection, because it reads the code of the latest
// failure. The mask reduces an extended code to its primary one: 778, a failed write, becomes 10,
// SQLITE_IOERR.
void PreferenceStore::NoteFailure(std::string& error) {
    // The database's own words are often generic ("disk I/O error"): the system's say what
    // happened (the disk is full, the file went), as the player is told.
    int code = sqlite3_errcode(db_) & 0xff;
    bool fromTheDisk =
        code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN || code == SQLITE_READONLY;
    if (int system = sqlite3_system_errno(db_); fromTheDisk && system != 0)
        error += " (" + std::string(std::strerror(system)) + ")";
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) damaged_ = true;
    switch (code) {
    case SQLITE_READONLY:
        cause_ = SaveTrouble::Cause::ReadOnly;
        break;
    case SQLITE_FULL:
        cause_ = SaveTrouble::Cause::Full;
        break;
    default:
        cause_ = SaveTrouble::FromErrno(sqlite3_system_errno(db_));
        break;
    }
}

// A file deleted or replaced under the same path has another inode, although the open connection
// still writes to the old one. Comparing device and inode notices this where a mere existence test
// would not.
bool PreferenceStore::IsStillAtItsPath() const {
    struct stat info{};
    return db_ && ::stat(path_.c_str(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_;
}

// The check runs before any row is trusted. A failure midway can leave some rows in values, so the
// callers clear it.
bool PreferenceStore::ReadAll(Values& values, std::string& error) {
    Statement check(db_, Check);
    if (!check.handle || sqlite3_step(check.handle) != SQLITE_ROW) {
        error = sqlite3_errmsg(db_);
        NoteFailure(error);
        return false;
    }
    if (std::string(check.Column(0)) != "ok") {
        error = "it fails its check: " + std::string(check.Column(0));
        damaged_ = true;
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
        // Fetched as text before its length is asked for, so that the byte count is that of the
        // UTF-8 form.
        const char* text = select.Column(2);
        if (!key || !text || !KnownKind(kind)) {
            error = "a row of an unknown kind";
            damaged_ = true;
            return false;
        }
        // By length, not to the first zero byte: a saved game may hold any bytes.
        values[key] = {Kind(kind), std::string(text, size_t(sqlite3_column_bytes(select.handle, 2)))};
    }
    // The loop also ends on an error, and only SQLITE_DONE proves that every row was read.
    if (step != SQLITE_DONE) error = sqlite3_errmsg(db_);
    return step == SQLITE_DONE;
}

// Any earlier connection is closed first. On failure the store is left closed and values empty,
// but damaged_ keeps its finding until the next Open.
bool PreferenceStore::Open(const std::string& path, Values& values, std::string& error) {
    Close();
    values.clear();
    damaged_ = false;
    // A new file is the player's alone to read, and so are the companions SQLite makes beside it.
    if (int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); made >= 0)
        ::close(made);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. It carries the message
        // and still has to be closed.
        error = db_ ? sqlite3_errmsg(db_) : "cannot open";
        if (db_) NoteFailure(error);
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, BusyMilliseconds);
    struct stat info{};
    // The order matters: Setup creates the table that ReadAll selects from, and the file's
    // identity is taken once both have succeeded.
    if (!Execute(Setup, error) || !ReadAll(values, error) || ::stat(path.c_str(), &info) != 0) {
        Close();
        values.clear();
        return false;
    }
    path_ = path;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    return true;
}

// A change with a value inserts or overwrites its key, and one without deletes it. With clearFirst
// the old rows go in the same transaction, so a failed change brings them back.
bool PreferenceStore::Write(bool clearFirst, const Changes& changes, std::string& error) {
    if (!db_) {
        error = "the file is not open";
        cause_ = SaveTrouble::Cause::Missing;
        return false;
    }
    // IMMEDIATE takes the write lock at once, so a competing writer is met here and not halfway
    // through the batch.
    if (!Execute("BEGIN IMMEDIATE;", error)) return false;
    bool ok = !clearFirst || Execute(RemoveAll, error);
    Statement upsert(db_, Upsert), remove(db_, Remove);
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        Statement& statement = it->second ? upsert : remove;
        // A statement that has been stepped refuses new bindings until it is reset.
        sqlite3_reset(statement.handle);
        statement.Bind(1, it->first);
        if (it->second) {
            sqlite3_bind_int(statement.handle, 2, int(it->second->kind));
            statement.Bind(3, it->second->text);
        }
        ok = sqlite3_step(statement.handle) == SQLITE_DONE;
        if (!ok) {
            error = sqlite3_errmsg(db_);
            NoteFailure(error);
        }
    }
    std::string ignored;
    if (!ok) {
        // SQLite may already have rolled back by itself, for example on a full disk. The ROLLBACK
        // then fails and NoteFailure overwrites the cause, so the first one is put back.
        SaveTrouble::Cause cause = cause_;
        Execute("ROLLBACK;", ignored);
        cause_ = cause;
        return false;
    }
    return Execute("COMMIT;", error);
}

bool PreferenceStore::ReadOnly(const std::string& path, Values& values, std::string& error) {
    // An immutable file needs no companions; characters a file address gives meaning to are escaped.
    std::string address = "file:";
    // For example, a#b?.db becomes file:a%23b%3f.db?immutable=1; unescaped, the # would cut the
    // address short.
    for (char c : path)
        address += c == '%'   ? std::string("%25")
                   : c == '?' ? std::string("%3f")
                   : c == '#' ? std::string("%23")
                              : std::string(1, c);
    address += "?immutable=1";
    PreferenceStore reader;
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(address.c_str(), &reader.db_, flags, nullptr) != SQLITE_OK) {
        error = reader.db_ ? sqlite3_errmsg(reader.db_) : "cannot open";
        return false;
    }
    // Cleared only once the file has opened, so a failed open leaves the caller's values as they
    // were.
    values.clear();
    if (reader.ReadAll(values, error)) return true;
    values.clear();
    return false;
}

void PreferenceStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    // The null handle marks the store as closed for Write and IsStillAtItsPath, and makes a second
    // Close harmless.
    db_ = nullptr;
}

} // namespace mb
