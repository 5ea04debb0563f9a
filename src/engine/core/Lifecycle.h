#pragma once
#include <string_view>
#include <vector>

namespace mb {

class Component;
class GameObject;

// The engine's bookkeeping of component lives: who updates each frame, who still waits for Start,
// what is to be destroyed at the frame's end, and the memory of what was destroyed this frame.
class Lifecycle {
public:
    static void Activate(Component& component);
    static void Deactivate(Component& component);
    // Takes a component off the frame lists whose hooks it does not override.
    static void StopUpdating(Component& component);
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    // Destroys what was queued, then frees the memory of everything destroyed.
    static void EndFrame();
    static void Reset();
    static size_t UpdatingCount();

    // Runs a hook, sending a failure to the fault log instead of further up.
    template <class Fn>
    static void Guard(const Component& component, std::string_view hook, Fn&& fn);
    static void ReportFailure(const Component& component, std::string_view hook);
};

template <class Fn>
void Lifecycle::Guard(const Component& component, std::string_view hook, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        ReportFailure(component, hook);
    }
}

} // namespace mb
