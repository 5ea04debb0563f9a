/*
 * Runs posted jobs one after another on a thread of their own, in the order they were posted. Post
 * and Run share a queue and two running counts under one lock, and Drain and Idle compare those
 * counts. A global list of workers lets DrainAll wait for all of them, and a shared pool is made
 * on first use.
 */
#include "platform/WorkerThread.h"

#include "engine/core/Faults.h"

#include <exception>
#include <memory>

namespace mb::dravell {
namespace {
// Every worker alive, for DrainAll. Never destroyed: workers held by statics of other files end
// at exit in no set order, and each still takes itself off the list.
struct Live {
    std::mutex lock;
    std::vector<WorkerThread*> workers;
};
Live& L() {
    static Live* live = new Live;
    return *live;
}

std::mutex poolLock;
std::unique_ptr<WorkerThread> pool;
} // namespace

WorkerThread::WorkerThread(std::string name) : name_(std::move(name)), thread_([this] { Run(); }) {
    std::lock_guard lock(L().lock);
    L().workers.push_back(this);
}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(L().lock);
        std::erase(L().workers, this);
    }
    {
        std::lock_guard lock(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (IsCurrentThread()) {
        thread_.detach();
        return;
    }
    // Run returns only once the queue is empty, so jobs already posted are still carried out
    // before the join ends.
    thread_.join();
}

void WorkerThread::Post(std::function<void()> job) {
    {
        std::lock_guard lock(lock_);
        jobs_.push_back(std::move(job));
        ++posted_;
    }
    // One condition variable serves both the worker and the threads in Drain, so waking just one
    // could reach the wrong waiter.
    changed_.notify_all();
}

void WorkerThread::Drain() {
    // A job waiting for its own worker would wait for itself to finish.
    if (IsCurrentThread()) return;
    std::unique_lock lock(lock_);
    // Fixes the goal at this moment: with 5 posted and 3 finished it waits for 5, and jobs posted
    // later do not prolong the wait.
    size_t target = posted_;
    changed_.wait(lock, [&] { return finished_ >= target; });
}

bool WorkerThread::Idle() {
    std::lock_guard lock(lock_);
    return finished_ == posted_;
}

void WorkerThread::DrainAll() {
    for (;;) {
        std::vector<WorkerThread*> workers;
        {
            std::lock_guard lock(L().lock);
            workers = L().workers;
        }
        for (WorkerThread* worker : workers)
            worker->Drain();
        // A job on one worker may have posted to another that was drained earlier, so another
        // round follows until all are found idle. A job must not call this, as its own worker
        // stays busy until it returns.
        bool idle = true;
        for (WorkerThread* worker : workers)
            idle = worker->Idle() && idle;
        if (idle) return;
    }
}

void WorkerThread::Run() {
    std::unique_lock lock(lock_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job runs without the lock, so it can post further jobs to this same worker.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            // A job completes its own task; one that fails anyway must not take the thread with it.
            Faults::Report("platform job", name_, e.what());
        }
        lock.lock();
        // Counted after a failed job as well, or Drain would wait for it forever.
        ++finished_;
        changed_.notify_all();
    }
}

WorkerThread& WorkerThread::Pool() {
    std::lock_guard lock(poolLock);
    if (!pool) pool = std::make_unique<WorkerThread>("platform pool");
    return *pool;
}

void WorkerThread::StopPool() {
    // Declared outside the block so that the join happens after poolLock is released; a job still
    // running may need that lock in Pool.
    std::unique_ptr<WorkerThread> stopping;
    {
        std::lock_guard lock(poolLock);
        stopping = std::move(pool);
    }
}

} // namespace mb::dravell
