#pragma once
#include <functional>

namespace mb::dravell {

class IResponseDispatcher {
public:
    virtual ~IResponseDispatcher() = default;
    virtual void DispatchResponse() = 0;
};

// One piece of work handed from a platform thread to the main thread.
class ResponseDispatcher : public IResponseDispatcher {
public:
    explicit ResponseDispatcher(std::function<void()> action) : _action(std::move(action)) {}
    void DispatchResponse() override {
        if (_action) _action();
    }

private:
    std::function<void()> _action;
};

// Work queued from any thread and run on the main thread at the start of the next frame.
class ResponseManager {
public:
    static void AddNewResponseFromAnyThread(ResponseDispatcher responseDispatcher);
    // Main thread, once a frame. Work queued while it runs is run in the same pass.
    static void DispatchResponseOnUiThread();
    static void Reset();
};

} // namespace mb::dravell
