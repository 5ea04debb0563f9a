#include "foundation/ObjectLoading.h"

#include "engine/core/GameObject.h"
#include "engine/render/Model.h"
#include "foundation/OrvetCoroutine.h"

namespace mb {

void ObjectLoading::DestroyObj(GameObject* object) {
    GameObject::Destroy(object);
    OrvetCoroutine::Start(UnloadUnuse(), UnloadKey);
}

// The destroyed object lets go of its models at the end of the frame it was destroyed in, so the
// unload waits for that end, whenever the destruction was asked for, and then a frame.
Routine ObjectLoading::UnloadUnuse() {
    co_await WaitEndOfFrame{};
    co_await WaitFrame{};
    Models::UnloadUnused();
}

} // namespace mb
