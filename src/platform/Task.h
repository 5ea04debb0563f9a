#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace mb::dravell {

// A one-shot result of a platform call: it completes once, on whatever thread the platform answers
// on, and never needs the main thread to do so. The holder may block until it completes or attach
// a continuation, which runs on the completing thread (or at once, when the task is already done).
template <class T>
class Task {
public:
    using Continuation = std::function<void(const T&)>;

    Task() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const {
        std::lock_guard lock(state_->lock);
        return state_->value.has_value();
    }
    // Blocks the calling thread until the result is there.
    const T& Wait() const {
        std::unique_lock lock(state_->lock);
        state_->done.wait(lock, [this] { return state_->value.has_value(); });
        return *state_->value;
    }
    const T& Result() const { return Wait(); }
    // Blocks at most that long; false when the task has not completed by then.
    bool WaitFor(double seconds) const {
        std::unique_lock lock(state_->lock);
        return state_->done.wait_for(lock, std::chrono::duration<double>(seconds),
                                     [this] { return state_->value.has_value(); });
    }
    void ContinueWith(Continuation continuation) const {
        std::unique_lock lock(state_->lock);
        if (!state_->value) {
            state_->continuations.push_back(std::move(continuation));
            return;
        }
        lock.unlock();
        continuation(*state_->value);
    }

private:
    template <class>
    friend class TaskCompletionSource;

    struct State {
        std::mutex lock;
        std::condition_variable done;
        std::optional<T> value;
        std::vector<Continuation> continuations;
    };

    std::shared_ptr<State> state_;
};

// The completing side of one task. Only the first result counts; later ones are refused.
template <class T>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return task_; }

    bool TrySetResult(T value) const {
        std::vector<typename Task<T>::Continuation> continuations;
        {
            std::lock_guard lock(task_.state_->lock);
            if (task_.state_->value) return false;
            task_.state_->value = std::move(value);
            continuations.swap(task_.state_->continuations);
        }
        task_.state_->done.notify_all();
        for (auto& continuation : continuations)
            continuation(*task_.state_->value);
        return true;
    }
    bool IsCompleted() const { return task_.IsCompleted(); }

private:
    Task<T> task_;
};

// A task that is already complete.
template <class T>
Task<T> CompletedTask(T value) {
    TaskCompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}

} // namespace mb::dravell
