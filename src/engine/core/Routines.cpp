/*
 * Keeps routines in a table of slots and advances them one step at a time. Start gives the
 * coroutine a slot and runs its first step; Resume then reads the wait that step left in the
 * promise and sets a deadline, starts a child or registers a waiter. The per-frame passes walk the
 * start order and resume what is due, while a routine waiting on another one is woken by Finish.
 * Slots are found again by handle after a step, because the table can grow and slots are reused.
 */
#include "engine/core/Faults.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <vector>

namespace mb {
namespace {

using Promise = Routine::promise_type;
using Kind = Routine::Wait::Kind;

struct Slot {
    std::coroutine_handle<Promise> coroutine;
    ObjectId owner;
    uint32_t generation = 0;
    std::string key;
    double deadline = 0;
    RoutineHandle nested; // the routine this one runs to its end
    // Handles of routines to resume when this one ends: the parent that awaits it and those that
    // wait on its handle.
    std::vector<RoutineHandle> waiters;
    bool inStep = false;
    bool stopRequested = false;
    bool live = false;
};

// Slot 0 is never used so that a zero handle means none.
std::vector<Slot> slots(1);
std::vector<uint32_t> freeSlots;
// Live routines in the order they started: the order they resume in.
std::vector<RoutineHandle> order;

Slot* Lookup(RoutineHandle h) {
    if (!h || h.index >= slots.size()) return nullptr;
    Slot& slot = slots[h.index];
    // The generation tells a reused slot from the routine the handle was made for.
    return slot.live && slot.generation == h.generation ? &slot : nullptr;
}

RoutineHandle Allocate(ObjectId owner, std::coroutine_handle<Promise> coroutine, std::string key) {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = uint32_t(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    // The count goes up at each reuse: if slot 3 last held generation 4, the new handle is {3, 5}
    // and an old {3, 4} no longer matches.
    uint32_t generation = slot.generation + 1;
    slot = Slot{};
    slot.coroutine = coroutine;
    slot.owner = owner;
    slot.generation = generation;
    slot.key = std::move(key);
    slot.live = true;
    RoutineHandle handle{index, generation};
    order.push_back(handle);
    return handle;
}

void Resume(RoutineHandle h);

// Ends a routine: frees its frame and wakes whatever waits on it.
void Finish(RoutineHandle h) {
    Slot* slot = Lookup(h);
    if (!slot) return;
    // Everything needed later is taken out first. Destroying the frame runs destructors of its
    // locals, and resuming a waiter runs its code; either may start routines and move or reuse
    // this slot.
    std::vector<RoutineHandle> waiters = std::move(slot->waiters);
    RoutineHandle nested = slot->nested;
    auto coroutine = slot->coroutine;
    slot->live = false;
    slot->coroutine = {};
    freeSlots.push_back(h.index);
    if (coroutine) coroutine.destroy();
    // Stopping a parent stops what it was running.
    if (Slot* child = Lookup(nested)) {
        child->waiters.clear();
        Routines::Stop(nested);
    }
    for (RoutineHandle waiter : waiters) {
        // A waiter marked by StopAll is left alone, since it is about to end itself.
        Slot* w = Lookup(waiter);
        if (w && !w->stopRequested) {
            w->nested = {};
            Resume(waiter);
        }
    }
}

void ReportFailure(const Slot& slot, std::exception_ptr error) {
    std::string message = "unknown failure";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {}
    // The failed step may have destroyed its owner, hence the fallback name. Owner "Cat" with key
    // "Blink" is reported as "Cat:Blink".
    Object* owner = Object::Find(slot.owner);
    std::string path = owner ? owner->GetName() : std::string("(gone)");
    if (!slot.key.empty()) path += ":" + slot.key;
    Faults::Report("routine", path, message);
}

// Runs one step and files the routine under what it now waits for.
void Resume(RoutineHandle h) {
    Slot* slot = Lookup(h);
    if (!slot || slot->inStep) return;
    if (!Object::Find(slot->owner)) {
        Finish(h);
        return;
    }
    slot->inStep = true;
    auto coroutine = slot->coroutine;
    coroutine.resume();
    slot = Lookup(h); // the table may have grown during the step
    if (!slot) return;
    slot->inStep = false;
    Promise& promise = coroutine.promise();
    // Tested before done(), because a coroutine that threw is also done. The promise is still
    // readable here: the final suspend keeps the frame alive until Finish destroys it.
    if (promise.error) {
        ReportFailure(*slot, promise.error);
        Finish(h);
        return;
    }
    if (coroutine.done() || slot->stopRequested) {
        Finish(h);
        return;
    }
    Routine::Wait& wait = promise.wait;
    switch (wait.kind) {
    case Kind::Seconds:
        // Counted from the step that began the wait: at time 10 a wait of 0.5 gives 10.5, and the
        // first frame pass at or after that resumes it.
        slot->deadline = Time::time() + wait.seconds;
        break;
    case Kind::Realtime:
        slot->deadline = Time::realtimeSinceStartup() + wait.seconds;
        break;
    case Kind::Nested: {
        // Wait stores the handle without its promise type, so the type is restored from the
        // address. The child's slot owns the frame from here on.
        auto child = std::coroutine_handle<Promise>::from_address(wait.nested.address());
        wait.nested = {};
        RoutineHandle childHandle = Allocate(slot->owner, child, slot->key);
        // Allocate may have moved the table, so slot is not used again. The parent is registered
        // before the child's first step; a child that ends within that step resumes the parent at
        // once.
        slots[h.index].nested = childHandle;
        slots[childHandle.index].waiters.push_back(h);
        Resume(childHandle);
        break;
    }
    case Kind::Handle: {
        Slot* target = Lookup(wait.handle);
        if (!target || wait.handle == h) {
            wait.kind = Kind::Frame; // nothing to wait for: go on next frame
        } else {
            target->waiters.push_back(h);
        }
        break;
    }
    default:
        break;
    }
}

bool Due(const Slot& slot) {
    const Routine::Wait& wait = slot.coroutine.promise().wait;
    switch (wait.kind) {
    case Kind::Frame:
        return true;
    case Kind::Seconds:
        return Time::time() >= slot.deadline;
    case Kind::Realtime:
        return Time::realtimeSinceStartup() >= slot.deadline;
    case Kind::Until:
        // An empty test counts as passed.
        return !wait.until || wait.until();
    default:
        // End-of-frame waits have their own pass; nested and handle waits are resumed from Finish.
        return false;
    }
}

void Compact() {
    // Done only after a pass, so that positions in the order hold while it is being walked.
    std::erase_if(order, [](RoutineHandle h) { return Lookup(h) == nullptr; });
}

template <class Ready>
void ResumeWhere(Ready ready) {
    // Routines started during this pass have run their first step already; they wait for next time.
    size_t count = order.size();
    // The second bound matters when a step empties the order through Reset.
    for (size_t i = 0; i < count && i < order.size(); ++i) {
        RoutineHandle h = order[i];
        Slot* slot = Lookup(h);
        if (slot && !slot->inStep && !slot->nested && ready(*slot)) Resume(h);
    }
    Compact();
}

} // namespace

RoutineHandle Routines::Start(ObjectId owner, Routine routine, std::string key) {
    auto coroutine = routine.Release();
    if (!coroutine) return {};
    if (!Object::Find(owner)) {
        // Release left nobody else owning the frame, so it is destroyed here.
        coroutine.destroy();
        return {};
    }
    RoutineHandle h = Allocate(owner, coroutine, std::move(key));
    Resume(h);
    // May already be stale, if the routine ended in its first step.
    return h;
}

void Routines::Stop(RoutineHandle h) {
    Slot* slot = Lookup(h);
    if (!slot) return;
    if (slot->inStep) {
        slot->stopRequested = true;
        return;
    }
    // Whatever waits on it through its handle goes on, as after a normal end.
    Finish(h);
}

void Routines::StopAll(ObjectId owner) {
    // Mark them all first, so that none of them is woken by another one's end.
    std::vector<RoutineHandle> owned;
    // Handles are collected first because Finish can resume other owners' routines, and those may
    // add to the order.
    for (RoutineHandle h : order) {
        Slot* slot = Lookup(h);
        if (slot && slot->owner == owner) {
            slot->stopRequested = true;
            owned.push_back(h);
        }
    }
    for (RoutineHandle h : owned) {
        Slot* slot = Lookup(h);
        // One that is inside its step ends when that step returns to Resume.
        if (slot && !slot->inStep) Finish(h);
    }
}

bool Routines::IsRunning(RoutineHandle h) {
    return Lookup(h) != nullptr;
}

size_t Routines::Count() {
    size_t live = 0;
    // Handles that ended since the last Compact are still in the order and must not count.
    for (RoutineHandle h : order)
        live += Lookup(h) != nullptr;
    return live;
}

void Routines::ResumeFrame() {
    ResumeWhere([](const Slot& slot) {
        Kind kind = slot.coroutine.promise().wait.kind;
        return kind != Kind::EndOfFrame && Due(slot);
    });
}

void Routines::ResumeEndOfFrame() {
    ResumeWhere([](const Slot& slot) { return slot.coroutine.promise().wait.kind == Kind::EndOfFrame; });
}

void Routines::Reset() {
    // Frames are destroyed directly rather than through Finish, so no waiter is resumed.
    for (Slot& slot : slots)
        if (slot.live && slot.coroutine) slot.coroutine.destroy();
    slots.assign(1, Slot{});
    freeSlots.clear();
    order.clear();
}

} // namespace mb
