/*
 * Drives components through Awake, OnEnable, Start, the two update passes, OnDisable and
 * OnDestroy, with each hook run through Guard. Activate lists a component for updates and queues
 * its Start; the update passes skip it until RunStarts has marked it started. Destruction runs the
 * closing hooks at once but parks the memory in the dead lists, which EndFrame frees after working
 * through the destroy queue. The lists are shared by the whole program, and hooks may change them
 * while a pass is running.
 */
#include "engine/core/Lifecycle.h"
#include "engine/core/HierarchyRevision.h"

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <exception>

namespace mb {
namespace {

std::vector<Component*> updating;
std::vector<Component*> lateUpdating;
size_t droppedEntries = 0;
std::vector<ObjectId> waitingForStart;
std::vector<ObjectId> destroyQueue;
// Destroyed objects and components, freed between frames so that a handler may destroy its own object.
std::vector<std::unique_ptr<GameObject>> deadObjects;
std::vector<std::unique_ptr<Component>> deadComponents;

void List(std::vector<Component*>& list, Component* c, int& slot) {
    if (slot >= 0) return;
    slot = int(list.size());
    list.push_back(c);
}

// Leaves a null in place of the entry, since erasing it would shift later components under a
// running pass and make their stored slots wrong.
void Unlist(std::vector<Component*>& list, int& slot) {
    if (slot < 0) return;
    list[size_t(slot)] = nullptr;
    slot = -1;
    ++droppedEntries;
}

// Closes the gaps in order and rewrites the slots: from [A, null, B], B moves from slot 2 to 1. It
// must not run during an update pass, which walks by index.
template <class Slot>
void Compact(std::vector<Component*>& list, Slot slotOf) {
    size_t out = 0;
    for (Component* c : list) {
        if (!c) continue;
        slotOf(*c) = int(out);
        list[out++] = c;
    }
    list.resize(out);
}

} // namespace

// Must be called while an exception is being handled: the bare throw raises it again to read its
// message, and with none in flight would end the program.
void Lifecycle::ReportFailure(const Component& component, std::string_view hook) {
    std::string message = "unknown failure";
    try {
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {}
    std::string path = component.owner_ ? component.owner_->Path() : component.GetName();
    Faults::Report("handler", path + ":" + component.Type().Name() + "." + std::string(hook), message);
}

void Lifecycle::Activate(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the hook, so that a nested Activate from inside Awake does not run it a
        // second time.
        c.awoken_ = true;
        Guard(c, "Awake", [&] { c.Awake(); });
        // Awake may have destroyed the component or hidden its object, so the state is tested
        // again here, as it is after OnEnable.
        if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    }
    if (!c.enabled_ || c.live_) return;
    c.live_ = true;
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.live_ || c.destroyed_) return;
    if (!c.noUpdate_) List(updating, &c, c.updateSlot_);
    if (!c.noLateUpdate_) List(lateUpdating, &c, c.lateSlot_);
    // Switching off and on before Start queues the id twice; the started_ test in RunStarts drops
    // the second.
    if (!c.started_) waitingForStart.push_back(c.GetId());
}

void Lifecycle::Deactivate(Component& c) {
    if (!c.live_) return;
    // Cleared before OnDisable, so a nested Deactivate returns at once.
    c.live_ = false;
    Unlist(updating, c.updateSlot_);
    Unlist(lateUpdating, c.lateSlot_);
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::StopUpdating(Component& c) {
    if (c.noUpdate_) Unlist(updating, c.updateSlot_);
    if (c.noLateUpdate_) Unlist(lateUpdating, c.lateSlot_);
}

void Lifecycle::RunStarts() {
    // The size is read again each turn, so components activated by a Start get theirs in this same
    // pass. A component that is off now loses its entry, but Activate queues it again.
    for (size_t i = 0; i < waitingForStart.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Find(waitingForStart[i]));
        if (!c || c->started_ || !c->live_) continue;
        c->started_ = true;
        Guard(*c, "Start", [&] { c->Start(); });
    }
    waitingForStart.clear();
}

void Lifecycle::RunUpdates() {
    // Components listed during the pass start next frame; their Start has not run yet.
    for (size_t i = 0, count = updating.size(); i < count; ++i) {
        // Read by index at its turn: a component switched off earlier in the pass is null here,
        // and a hook that grows the list may move its storage.
        Component* c = updating[i];
        if (c && c->started_) Guard(*c, "Update", [&] { c->Update(); });
    }
}

void Lifecycle::RunLateUpdates() {
    for (size_t i = 0, count = lateUpdating.size(); i < count; ++i) {
        Component* c = lateUpdating[i];
        if (c && c->started_) Guard(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }
}

void Lifecycle::QueueDestroy(GameObject& object) {
    if (object.pendingDestroy_ || object.destroyed_) return;
    object.pendingDestroy_ = true;
    destroyQueue.push_back(object.GetId());
}

void Lifecycle::QueueDestroy(Component& component) {
    if (component.destroyed_) return;
    destroyQueue.push_back(component.GetId());
}

// Runs OnDisable, then OnDestroy if Awake ever ran, then retires the component. Ownership moves to
// deadComponents, so a component destroying itself from its own hook still has its memory when
// control returns.
void Lifecycle::DestroyNow(Component& c) {
    if (c.destroyed_) return;
    Deactivate(c);
    c.destroyed_ = true;
    if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    ObjectId id = c.GetId();
    c.Retire();
    Routines::StopAll(id);
    HierarchyChanged(*c.owner_);
    auto& list = c.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            deadComponents.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void Lifecycle::DestroyNow(GameObject& object) {
    if (object.destroyed_) return;
    // Disabling first, as hiding would, so OnDisable runs before OnDestroy everywhere below.
    if (object.activeInHierarchy_) {
        object.activeSelf_ = false;
        object.RefreshActive(false);
    }
    // Done while the parent link still stands, so the stamp reaches every ancestor.
    if (object.parent_) HierarchyChanged(*object.parent_);
    std::vector<GameObject*> stack{&object};
    std::vector<Component*> components;
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        at->destroyed_ = true;
        HierarchyForget(*at);
        for (auto& c : at->components_)
            components.push_back(c.get());
        for (auto& child : at->children_)
            stack.push_back(child.get());
    }
    // Every OnDestroy in the tree runs before this function retires the first component. The flag
    // test skips a component that an earlier hook has already destroyed; its memory is still
    // parked, so the pointer can be read.
    for (Component* c : components) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->awoken_) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    for (Component* c : components) {
        ObjectId id = c->GetId();
        c->Retire();
        Routines::StopAll(id);
    }
    stack.push_back(&object);
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        at->Retire();
        for (auto& child : at->children_)
            stack.push_back(child.get());
    }
    // The root carries its whole subtree into deadObjects, so one entry keeps all of it in memory
    // until EndFrame.
    deadObjects.push_back(object.DetachFromOwner());
}

void Lifecycle::EndFrame() {
    std::vector<ObjectId> queue;
    // Ids queued by hooks during this loop land in the emptied destroyQueue and wait for the next
    // EndFrame. An id that no longer finds an object fails both casts and is skipped.
    queue.swap(destroyQueue);
    for (ObjectId id : queue) {
        Object* target = Object::Find(id);
        if (auto* object = dynamic_cast<GameObject*>(target))
            DestroyNow(*object);
        else if (auto* component = dynamic_cast<Component*>(target))
            DestroyNow(*component);
    }
    // Freeing may run destructors that queue nothing; swap first all the same.
    std::vector<std::unique_ptr<GameObject>> objects;
    objects.swap(deadObjects);
    objects.clear();
    std::vector<std::unique_ptr<Component>> components;
    components.swap(deadComponents);
    components.clear();
    // A component in both lists counts twice when dropped: 32 of them give 64 and leave the gaps,
    // 33 give 66 and close them.
    if (droppedEntries > 64) {
        Compact(updating, [](Component& c) -> int& { return c.updateSlot_; });
        Compact(lateUpdating, [](Component& c) -> int& { return c.lateSlot_; });
        droppedEntries = 0;
    }
}

// Empties the lists and frees the parked memory without running any OnDisable or OnDestroy from
// here.
void Lifecycle::Reset() {
    updating.clear();
    lateUpdating.clear();
    waitingForStart.clear();
    destroyQueue.clear();
    deadObjects.clear();
    deadComponents.clear();
    droppedEntries = 0;
}

// Counts entries one by one because the list's size includes the nulls left by Unlist.
size_t Lifecycle::UpdatingCount() {
    size_t count = 0;
    for (Component* c : updating)
        count += c != nullptr;
    return count;
}

} // namespace mb
