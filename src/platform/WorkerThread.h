#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mb::dravell {

// One thread of the platform's own that runs jobs in the order they were posted. Jobs never wait
// for the main thread, so the main thread may block on what they complete. Destroying the worker
// runs every job already posted before the thread ends: nothing queued is lost at exit.
class WorkerThread {
public:
    explicit WorkerThread(std::string name);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run.
    void Drain();
    bool IsCurrentThread() const { return std::this_thread::get_id() == thread_.get_id(); }

    // The shared worker that stands for the platform's pool threads (the fakes answer on it).
    static WorkerThread& Pool();
    // Runs what the pool holds and ends its thread; the next use starts a new one.
    static void StopPool();
    // Blocks until every worker has run all it was given, also what one posted to another. The play
    // driver calls it between frames, so that a task the game waits for is done after the same
    // frame however busy the machine is, and a script replays exactly.
    static void DrainAll();

private:
    void Run();
    bool Idle();

    std::string name_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    size_t posted_ = 0;
    size_t finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace mb::dravell
