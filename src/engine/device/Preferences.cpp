#include "engine/device/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/device/CrashReports.h"
#include "engine/device/DataFolder.h"
#include "engine/device/PreferenceStore.h"
#include "engine/device/SaveTrouble.h"

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <mutex>
#include <pthread.h>
#include <sys/statvfs.h>
#include <thread>
#include <utility>

namespace mb {
namespace {

using Kind = PreferenceStore::Kind;
using SteadyClock = std::chrono::steady_clock;
// Companion files SQLite keeps beside the database; they travel with it when it is set aside.
constexpr const char* Companions[] = {"", "-wal", "-shm"};

struct State {
    bool open = false;
    PreferenceStore::Values values; // the main thread's copy, always current
    std::string setAside;
    // This frame's changes, not yet handed to the writer (main thread only).
    PreferenceStore::Changes staged;
    bool stagedClear = false;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    PreferenceStore::Changes pending;
    bool clearPending = false;
    bool writing = false;
    bool urgent = false;
    // What is pending waits for this moment (HandOverAt), unless something urgent comes first.
    std::optional<SteadyClock::time_point> notBefore;
    bool stop = false;
    bool finished = false;
    // The file there could not be read: nothing is written over it this run.
    bool untouchable = false;
    // Writes that failed in a row; each waits longer before the next try.
    int failures = 0;
    // Every try the writer made, so that a flush knows when its changes were tried.
    long tries = 0;
    std::string writeError;
    std::string path;
    PreferenceStore store;
    // What the file holds, so that a file that vanished can be written again whole.
    PreferenceStore::Values written;
    std::thread writer;

    bool HasPending() const { return clearPending || !pending.empty(); }
};

// Left alive at exit: a writer stuck in a disk that stopped answering may outlive Close.
State& S() {
    static State& state = *new State;
    return state;
}

void Apply(PreferenceStore::Values& values, bool clear, const PreferenceStore::Changes& changes) {
    if (clear) values.clear();
    for (const auto& [key, change] : changes)
        if (change)
            values[key] = *change;
        else
            values.erase(key);
}

// Everything the file should hold after the batch, for a file begun anew.
PreferenceStore::Changes Whole(const PreferenceStore::Values& written, bool clear,
                               const PreferenceStore::Changes& batch) {
    PreferenceStore::Values all = written;
    Apply(all, clear, batch);
    PreferenceStore::Changes whole;
    for (auto& [key, value] : all)
        whole.emplace(key, std::move(value));
    return whole;
}

// The file went from its path (or was never opened): a new one is made there, as long as what
// stands at the path now is no file the game cannot read, which is never overwritten.
bool Reopen(State& s, std::string& error) {
    std::error_code ignored;
    DataFolder::MakeFolder(std::filesystem::path(s.path).parent_path().string(), ignored);
    // SQLite made its companions with the file's mode of the time: a file made writable again
    // takes them along.
    auto mode = std::filesystem::status(s.path, ignored).permissions();
    if (!ignored)
        for (const char* suffix : Companions)
            if (*suffix && std::filesystem::exists(s.path + suffix, ignored))
                std::filesystem::permissions(s.path + suffix, mode, ignored);
    PreferenceStore::Values found;
    return s.store.Open(s.path, found, error);
}

// After a failure the file is opened anew, so that a disk mended meanwhile (a file made writable
// again, space freed) is seen, and written whole.
bool WriteBatch(State& s, bool afresh, bool clear, const PreferenceStore::Changes& batch,
                std::string& error) {
    if (s.untouchable) {
        error = "the file there could not be read, and nothing is written over it";
        return false;
    }
    if (!afresh && s.store.IsStillAtItsPath()) return s.store.Write(clear, batch, error);
    if (!Reopen(s, error)) return false;
    return s.store.Write(true, Whole(s.written, clear, batch), error);
}

std::chrono::duration<double> PauseAfter(int failures) {
    double pause = Preferences::WriteInterval;
    for (int i = 0; i < failures && pause < Preferences::LongestRetryPause; ++i)
        pause *= 2;
    return std::chrono::duration<double>(std::min(pause, Preferences::LongestRetryPause));
}

void Failed(State& s, bool clear, PreferenceStore::Changes& batch, const std::string& error) {
    // The player hears of it once; the logs hear of the first failure of a spell.
    if (s.failures++ == 0) s.writeError = error;
    SaveTrouble::Report(SaveTrouble::Place::Device, s.store.FailureCause());
    // Keep what failed for the next try, unless something newer replaced it meanwhile.
    bool clearedSince = s.clearPending;
    s.clearPending = clearedSince || clear;
    if (!clearedSince)
        for (auto& [key, change] : batch)
            s.pending.try_emplace(key, std::move(change));
}

// Until something is pending and its moment has come, or it is urgent, or closing.
void WaitForWork(State& s, std::unique_lock<std::mutex>& lock) {
    while (!s.stop && !s.urgent && !(s.HasPending() && !s.notBefore)) {
        if (!s.notBefore)
            s.wake.wait(lock);
        else if (s.wake.wait_until(lock, *s.notBefore) == std::cv_status::timeout)
            s.notBefore.reset();
    }
}

// Closing with nothing left to write: a file that went from its path meanwhile is written again
// whole, so the next start has what it last held.
void RestoreIfGone(State& s, std::unique_lock<std::mutex>& lock) {
    if (s.untouchable || s.written.empty() || s.store.IsStillAtItsPath()) return;
    PreferenceStore::Changes nothing;
    lock.unlock();
    std::string error;
    bool ok = WriteBatch(s, true, false, nothing, error);
    lock.lock();
    ++s.tries;
    if (!ok) Failed(s, false, nothing, error);
}

void WriteLoop(State& s) {
    // Named, so that a look at the process's threads tells the writer apart.
    pthread_setname_np(pthread_self(), "mb-preferences");
    std::unique_lock lock(s.mutex);
    while (true) {
        WaitForWork(s, lock);
        if (!s.HasPending()) {
            s.urgent = false;
            if (s.stop) {
                RestoreIfGone(s, lock);
                break;
            }
            s.idle.notify_all();
            continue;
        }
        // Closing gets one last try, however it goes.
        bool last = s.stop;
        PreferenceStore::Changes batch = std::move(s.pending);
        bool clear = s.clearPending;
        s.pending.clear();
        s.clearPending = false;
        s.writing = true;
        s.urgent = false;
        s.notBefore.reset();
        bool afresh = s.failures > 0;
        lock.unlock();
        auto started = SteadyClock::now();
        std::string error;
        bool ok = WriteBatch(s, afresh, clear, batch, error);
        if (ok) Apply(s.written, clear, batch);
        lock.lock();
        s.writing = false;
        ++s.tries;
        if (ok) {
            s.failures = 0;
            SaveTrouble::Clear(SaveTrouble::Place::Device);
        } else {
            Failed(s, clear, batch, error);
        }
        s.idle.notify_all();
        if (last) break;
        // A failing disk is tried again after a growing pause, urgent or not, and closing
        // never waits on it for more than its last try.
        auto next = started + PauseAfter(s.failures);
        s.wake.wait_until(lock, next, [&] { return s.stop || (s.urgent && s.failures == 0); });
    }
    s.finished = true;
    s.idle.notify_all();
}

void Queue(std::string_view key, std::optional<PreferenceStore::Value> value) {
    State& s = S();
    if (value)
        s.values[std::string(key)] = *value;
    else
        s.values.erase(std::string(key));
    if (s.open) s.staged[std::string(key)] = std::move(value);
}

std::string AsideName(const std::string& path) {
    std::string base = path.substr(0, path.size() - std::string(".sqlite").size());
    std::string name = base + ".unreadable-" + std::to_string(std::time(nullptr)) + ".sqlite";
    for (int n = 2; std::filesystem::exists(name); ++n)
        name =
            base + ".unreadable-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n) + ".sqlite";
    return name;
}

void Tell(const std::string& notice) {
    std::fprintf(stderr, "mossbrook: %s\n", notice.c_str());
    CrashReports::Record("preferences", notice);
}

// The file is there: a failure the system calls missing was a companion file the disk would not
// make, which on a disk mounted read-only is what the player should hear.
SaveTrouble::Cause CauseOfAPresentFile(State& s) {
    SaveTrouble::Cause cause = s.store.FailureCause();
    struct statvfs disk{};
    if (cause == SaveTrouble::Cause::Missing &&
        ::statvfs(std::filesystem::path(s.path).parent_path().c_str(), &disk) == 0 &&
        (disk.f_flag & ST_RDONLY))
        return SaveTrouble::Cause::ReadOnly;
    return cause;
}

void ReadWithoutWriting(State& s, const std::string& why) {
    std::string error;
    SaveTrouble::Report(SaveTrouble::Place::Device, CauseOfAPresentFile(s));
    if (PreferenceStore::ReadOnly(s.path, s.values, error)) {
        Tell(fmt::format("{} could not be opened for writing ({}); it is read as it stands, and the game "
                         "tries again to write it",
                         s.path, why));
        return;
    }
    s.untouchable = true;
    Tell(fmt::format("{} could not be opened ({}) nor read ({}); it is left as it is, and nothing the game "
                     "saves is written over it until the next start",
                     s.path, why, error));
}

// Moves an unreadable file and its companions out of the way; false, with why, when the file
// itself could not be moved, and then it stays where it is, untouched.
bool SetAside(const std::string& path, const std::string& reason) {
    State& s = S();
    std::string aside = AsideName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        Tell(fmt::format("{} could not be read ({}) nor moved aside ({}); it is left as it is, and "
                         "nothing the game saves can reach the disk until it is moved",
                         path, reason, error.message()));
        SaveTrouble::Report(SaveTrouble::Place::Device, SaveTrouble::FromErrno(error.value()));
        return false;
    }
    s.setAside = aside;
    std::string companions;
    for (const char* suffix : Companions) {
        if (!*suffix || !std::filesystem::exists(path + suffix)) continue;
        std::filesystem::rename(path + suffix, aside + suffix, error);
        if (error)
            companions += fmt::format("; its {} file could not be moved ({})", suffix, error.message());
    }
    Tell(fmt::format("{} could not be read ({}); it is kept as {}{}, and a new preferences file is begun",
                     path, reason, aside, companions));
    return true;
}

const PreferenceStore::Value* Find(std::string_view key, Kind kind) {
    auto it = S().values.find(key);
    return it != S().values.end() && it->second.kind == kind ? &it->second : nullptr;
}

template <class T>
T Parse(const std::string& text, T fallback) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// A disk that refuses a write is no fault of the game's: it goes to the logs, once a spell of
// failures, and the player is told in words (SaveTrouble).
void ReportWriteErrors() {
    State& s = S();
    std::string error;
    {
        std::lock_guard lock(s.mutex);
        error = std::exchange(s.writeError, {});
    }
    if (!error.empty())
        Tell(fmt::format("{} could not be written ({}); the game keeps what is unsaved and tries again",
                         s.path, error));
}

const bool registered = [] {
    Engine::AddSystem(Engine::Phase::EndOfFrame, "preferences", [] {
        Preferences::HandOver();
        ReportWriteErrors();
    });
    Engine::OnReset([] { S().values.clear(); });
    return true;
}();

} // namespace

void Preferences::Open() {
    (void)registered;
    Close();
    State& s = S();
    s.setAside.clear();
    s.path = DataFolder::File(FileName);
    std::string error;
    s.untouchable = false;
    bool opened = s.store.Open(s.path, s.values, error);
    if (!opened && std::filesystem::exists(s.path)) {
        if (s.store.Damaged()) {
            if (SetAside(s.path, error)) opened = s.store.Open(s.path, s.values, error);
        } else {
            // A sound file the disk will not open for writing (a full disk, a read-only one):
            // its values are read as they stand, and written back whole once the disk allows.
            ReadWithoutWriting(s, error);
        }
    }
    if (!opened && !SaveTrouble::IsFailing(SaveTrouble::Place::Device)) {
        // Nothing there could be read, and a new file cannot be made: the game plays on from
        // memory while the writer tries again.
        Tell(fmt::format("{} could not be made ({}); the game plays on and tries again", s.path, error));
        SaveTrouble::Report(SaveTrouble::Place::Device, s.store.FailureCause());
    }
    s.written = s.values;
    s.stop = s.urgent = s.finished = s.clearPending = s.stagedClear = false;
    s.notBefore.reset();
    s.failures = 0;
    s.pending.clear();
    s.staged.clear();
    s.open = true;
    s.writer = std::thread(WriteLoop, std::ref(s));
}

void Preferences::Close() {
    State& s = S();
    if (!s.open) return;
    HandOver();
    bool finished;
    {
        std::unique_lock lock(s.mutex);
        s.stop = true;
        s.wake.notify_all();
        finished = s.idle.wait_for(lock, std::chrono::duration<double>(LongestCloseWait),
                                   [&] { return s.finished; });
    }
    if (finished) {
        s.writer.join();
        s.store.Close();
    } else {
        // The disk holds the last write: the game closes all the same, and the writer ends with
        // the process.
        s.writer.detach();
        Tell(fmt::format("{} was still being written when the game closed; what was unsaved may be lost",
                         s.path));
    }
    s.open = false;
    ReportWriteErrors();
}

bool Preferences::IsOpen() {
    return S().open;
}

// The changes since the last handover go to the writer together, so they land in one transaction.
void Preferences::HandOver() {
    State& s = S();
    if (!s.open || (s.staged.empty() && !s.stagedClear)) return;
    std::lock_guard lock(s.mutex);
    if (s.stagedClear) {
        s.pending.clear();
        s.clearPending = true;
    }
    for (auto& [key, change] : s.staged)
        s.pending[key] = std::move(change);
    s.staged.clear();
    s.stagedClear = false;
    s.wake.notify_all();
}

void Preferences::HandOverNow() {
    State& s = S();
    if (!s.open) return;
    HandOver();
    std::lock_guard lock(s.mutex);
    s.urgent = true;
    s.wake.notify_all();
}

void Preferences::HandOverAt(double seconds) {
    State& s = S();
    if (!s.open) return;
    HandOver();
    auto at = SteadyClock::now() +
              std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
    std::lock_guard lock(s.mutex);
    if (!s.notBefore || at < *s.notBefore) s.notBefore = at;
    s.wake.notify_all();
}

bool Preferences::Flush() {
    State& s = S();
    if (!s.open) return true;
    HandOverNow();
    std::unique_lock lock(s.mutex);
    long before = s.tries;
    // A failing disk is tried once for the flush, and its answer stands.
    s.idle.wait(lock, [&] {
        return s.finished || (!s.HasPending() && !s.writing) ||
               (s.failures > 0 && s.tries > before && !s.writing);
    });
    return !s.HasPending() && !s.writing;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Queue(key, PreferenceStore::Value{Kind::Text, std::string(value)});
}
void Preferences::SetInt(std::string_view key, int value) {
    Queue(key, PreferenceStore::Value{Kind::Int, std::to_string(value)});
}
void Preferences::SetFloat(std::string_view key, float value) {
    Queue(key, PreferenceStore::Value{Kind::Float, fmt::format("{}", value)});
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find(key, Kind::Text);
    return value ? value->text : std::string(fallback);
}
int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* value = Find(key, Kind::Int);
    return value ? Parse(value->text, fallback) : fallback;
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    const auto* value = Find(key, Kind::Float);
    return value ? Parse(value->text, fallback) : fallback;
}

bool Preferences::HasKey(std::string_view key) {
    return S().values.find(key) != S().values.end();
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    for (auto it = S().values.lower_bound(prefix); it != S().values.end() && it->first.starts_with(prefix);
         ++it)
        keys.push_back(it->first);
    return keys;
}

void Preferences::DeleteKey(std::string_view key) {
    Queue(key, std::nullopt);
}

void Preferences::DeleteAll() {
    State& s = S();
    s.values.clear();
    s.staged.clear();
    s.stagedClear = s.open;
}

const std::string& Preferences::SetAsidePath() {
    return S().setAside;
}

} // namespace mb
