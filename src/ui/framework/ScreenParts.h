#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace mb {

// The small lookups a screen makes of its own parts, which may be missing from a template or gone.
namespace ScreenParts {

// The component T of the part at that path below root; null when either is missing.
template <class T>
T* PartOf(GameObject& root, const char* path) {
    GameObject* at = root.Find(path);
    return at ? at->GetComponent<T>() : nullptr;
}

// The component T of the parent's child at that position; null when any of them is missing.
template <class T>
T* PartOf(GameObject* parent, int child) {
    GameObject* at = parent ? parent->TryGetChild(child) : nullptr;
    return at ? at->GetComponent<T>() : nullptr;
}

// The component T of an object that may be missing.
template <class T>
T* ComponentOf(GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// Shows or hides a part; nothing when it is gone.
inline void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* part = object.TryGet()) part->SetActive(on);
}

} // namespace ScreenParts
} // namespace mb
