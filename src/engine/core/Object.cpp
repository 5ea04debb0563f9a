/*
 * Turns an ObjectId back into its object through one unlocked table of slots: construction claims
 * a slot, Retire frees it, and Find answers only while the generations match.
 */
#include "engine/core/Object.h"

#include <vector>

namespace mb {
namespace {

// Slot 0 stays empty so that a zero id means "none".
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
std::vector<Slot> slots(1);
std::vector<uint32_t> freeSlots;

} // namespace

Object::Object() {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = uint32_t(slots.size());
        slots.push_back({});
    }
    Slot& slot = slots[index];
    slot.object = this;
    // The first tenant of slot 5 gets {5, 1}, the next {5, 2}, so the old id stops matching.
    ++slot.generation;
    id_ = {index, slot.generation};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor calls this again after an early Retire; the cleared id makes that harmless.
    if (!id_) return;
    Slot& slot = slots[id_.index];
    if (slot.object == this && slot.generation == id_.generation) {
        slot.object = nullptr;
        freeSlots.push_back(id_.index);
    }
    id_ = {};
}

bool Object::IsAlive() const {
    return bool(id_);
}

Object* Object::Find(ObjectId id) {
    if (!id || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace mb
