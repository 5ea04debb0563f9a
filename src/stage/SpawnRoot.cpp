/*
 * Tracks the latest owner; an older one's destruction leaves it registered.
 */
#include "stage/SpawnRoot.h"

namespace mb {

void SpawnRoot::Awake() {
    instance_ = this;
}

void SpawnRoot::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

} // namespace mb
