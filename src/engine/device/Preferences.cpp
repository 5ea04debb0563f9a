#include "engine/device/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/core/Faults.h"
#include "engine/device/CrashReports.h"
#include "engine/device/DataFolder.h"
#include "engine/device/PreferenceStore.h"

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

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
    bool stop = false;
    std::string writeError;
    PreferenceStore store;
    std::thread writer;

    bool HasPending() const { return clearPending || !pending.empty(); }
};

State& S() {
    static State state;
    return state;
}

void WriteLoop(State& s) {
    std::unique_lock lock(s.mutex);
    while (true) {
        s.wake.wait(lock, [&] { return s.stop || s.urgent || s.HasPending(); });
        if (!s.HasPending()) {
            s.urgent = false;
            s.idle.notify_all();
            if (s.stop) return;
            continue;
        }
        PreferenceStore::Changes batch = std::move(s.pending);
        bool clear = s.clearPending;
        s.pending.clear();
        s.clearPending = false;
        s.writing = true;
        lock.unlock();
        auto started = SteadyClock::now();
        std::string error;
        bool ok = s.store.Write(clear, batch, error);
        lock.lock();
        s.writing = false;
        if (!ok) {
            s.writeError = error;
            // Keep what failed for the next try, unless something newer replaced it meanwhile.
            bool clearedSince = s.clearPending;
            s.clearPending = clearedSince || clear;
            if (!clearedSince)
                for (auto& [key, change] : batch)
                    s.pending.try_emplace(key, std::move(change));
        }
        s.idle.notify_all();
        auto next = started + std::chrono::duration<double>(Preferences::WriteInterval);
        s.wake.wait_until(lock, next, [&] { return s.stop || s.urgent; });
    }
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

void SetAside(const std::string& path, const std::string& reason) {
    State& s = S();
    s.setAside = AsideName(path);
    std::error_code error;
    for (const char* suffix : Companions)
        if (std::filesystem::exists(path + suffix))
            std::filesystem::rename(path + suffix, s.setAside + suffix, error);
    std::string notice = fmt::format("{} could not be read ({}); it is kept as {} and the game starts afresh",
                                     path, reason, s.setAside);
    std::fprintf(stderr, "mossbrook: %s\n", notice.c_str());
    CrashReports::Record("preferences", notice);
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

// A write that failed on the writer's thread is reported on the main thread, where faults belong.
void ReportWriteErrors() {
    State& s = S();
    std::string error;
    {
        std::lock_guard lock(s.mutex);
        error = std::exchange(s.writeError, {});
    }
    if (!error.empty()) Faults::Report("preferences", DataFolder::File(Preferences::FileName), error);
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
    std::string path = DataFolder::File(FileName), error;
    if (!s.store.Open(path, s.values, error)) {
        SetAside(path, error);
        if (!s.store.Open(path, s.values, error)) {
            Faults::Report("preferences", path, error);
            return;
        }
    }
    s.stop = s.urgent = s.clearPending = s.stagedClear = false;
    s.pending.clear();
    s.staged.clear();
    s.open = true;
    s.writer = std::thread(WriteLoop, std::ref(s));
}

void Preferences::Close() {
    State& s = S();
    if (!s.open) return;
    HandOver();
    {
        std::lock_guard lock(s.mutex);
        s.stop = true;
        s.wake.notify_all();
    }
    s.writer.join();
    s.store.Close();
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

void Preferences::Flush() {
    State& s = S();
    if (!s.open) return;
    HandOverNow();
    std::unique_lock lock(s.mutex);
    s.idle.wait(lock, [&] { return !s.HasPending() && !s.writing; });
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
