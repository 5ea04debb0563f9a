/*
 * Stamps an object and its ancestors with a rising number at each change, so a cached list is
 * stale once its object's stamp exceeds the count kept beside it.
 */
#include "engine/core/HierarchyRevision.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <unordered_map>

namespace mb {
namespace {

struct Revisions {
    unsigned now = 0;
    std::unordered_map<ObjectId, unsigned> changed;
};

Revisions& R() {
    static Revisions revisions;
    return revisions;
}

// Clears the stamps on an engine reset but leaves now alone, so later stamps still exceed counts
// kept from before.
struct ResetHook {
    ResetHook() {
        Engine::OnReset([] { R().changed.clear(); });
    }
} resetHook;

} // namespace

unsigned HierarchyRevision(const GameObject& object) {
    auto it = R().changed.find(object.GetId());
    return it == R().changed.end() ? 0 : it->second;
}

unsigned HierarchyRevision() {
    return R().now;
}

// With now at 7, a change stamps at and each ancestor with 8, while siblings keep their older
// stamps.
void HierarchyChanged(const GameObject& at) {
    const unsigned now = ++R().now;
    for (const GameObject* object = &at; object; object = object->parent())
        R().changed[object->GetId()] = now;
}

void HierarchyForget(const GameObject& object) {
    R().changed.erase(object.GetId());
}

} // namespace mb
