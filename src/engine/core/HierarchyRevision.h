#pragma once

namespace mb {

class GameObject;

// When something was last added under an object or taken from it, so that a list gathered from the
// object's hierarchy (its renderers, say) can be kept until then. Counts only grow; an object that
// has seen no change since it was made answers 0.
unsigned HierarchyRevision(const GameObject& object);
// The count now, to keep beside a gathered list.
unsigned HierarchyRevision();
// The object gained or lost a child or a component, or a renderer on it was switched on or off:
// it and everything above it changed.
void HierarchyChanged(const GameObject& at);
// The object is gone.
void HierarchyForget(const GameObject& object);

} // namespace mb
