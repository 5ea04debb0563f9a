#pragma once
#include "engine/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace mb {

class Routine;

// A handle to a running routine. It goes stale when the routine ends; a stale handle is harmless.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a routine can wait for. Waits are plain values: one WaitSeconds can be shared by any number
// of routines, which is how the cached waits of the game work.
struct WaitFrame {};
struct WaitEndOfFrame {};
struct WaitSeconds {
    float seconds = 0;
};
// Seconds of real time, unaffected by the time scale.
struct WaitRealtime {
    float seconds = 0;
};
// Until a test passes, checked once a frame. The test must not capture anything it does not own.
struct WaitUntil {
    std::function<bool()> done;
};

// A routine: a coroutine that runs a step, waits, and goes on where it stopped, once per frame on the
// main thread. Write it as a function or member that returns Routine and uses co_await:
//
//     Routine Blink(Ref<GameObject> eye, WaitSeconds pause) {
//         co_await pause;
//         if (eye) eye->SetActive(false);
//     }
//
// Arguments are taken by value; a routine is never a capturing lambda.
class Routine {
public:
    struct Wait {
        enum class Kind { Frame, EndOfFrame, Seconds, Realtime, Until, Nested, Handle } kind = Kind::Frame;
        double seconds = 0;
        std::function<bool()> until;
        std::coroutine_handle<> nested;
        RoutineHandle handle;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitFrame) { return Set(Wait::Kind::Frame); }
        std::suspend_always await_transform(std::nullptr_t) { return Set(Wait::Kind::Frame); }
        std::suspend_always await_transform(WaitEndOfFrame) { return Set(Wait::Kind::EndOfFrame); }
        std::suspend_always await_transform(WaitSeconds w) {
            wait.seconds = w.seconds;
            return Set(Wait::Kind::Seconds);
        }
        std::suspend_always await_transform(const WaitSeconds* w) {
            if (!w) return Set(Wait::Kind::Frame);
            return await_transform(*w);
        }
        std::suspend_always await_transform(WaitRealtime w) {
            wait.seconds = w.seconds;
            return Set(Wait::Kind::Realtime);
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait.until = std::move(w.done);
            return Set(Wait::Kind::Until);
        }
        // Runs another routine to its end, then goes on. Stopping this one stops that one too.
        std::suspend_always await_transform(Routine nested);
        // Waits for a routine that is already running elsewhere.
        std::suspend_always await_transform(RoutineHandle handle) {
            wait.handle = handle;
            return Set(Wait::Kind::Handle);
        }

    private:
        std::suspend_always Set(Wait::Kind kind) {
            wait.kind = kind;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    explicit operator bool() const { return bool(handle_); }
    // Hands the coroutine over to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

inline std::suspend_always Routine::promise_type::await_transform(Routine nested) {
    wait.nested = nested.Release();
    return Set(Wait::Kind::Nested);
}

// The scheduler of every routine. A routine belongs to an owner object and dies with it, for good,
// when the owner is destroyed or hidden. Its first step runs inside Start.
class Routines {
public:
    // Starts a routine for an owner; key names it in the fault log if a step fails.
    static RoutineHandle Start(ObjectId owner, Routine routine, std::string key = {});
    // Stops a routine and anything it waits on through co_await of a nested routine.
    // A routine may stop itself; the rest of its step still runs, then it ends.
    static void Stop(RoutineHandle handle);
    static void StopAll(ObjectId owner);
    static bool IsRunning(RoutineHandle handle);
    static size_t Count();

    // Resumes what waits for a frame, for seconds or for another routine. Called once per frame.
    static void ResumeFrame();
    // Resumes what waits for the frame's end.
    static void ResumeEndOfFrame();
    static void Reset();
};

} // namespace mb
