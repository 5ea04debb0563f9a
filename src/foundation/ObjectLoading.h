#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Routine.h"

namespace mb {

class GameObject;

// The game manager's end of a world object: destroyed, and what only it used let go of a frame
// later, once the destruction has happened.
class ObjectLoading : public MethodGroup<ObjectLoading> {
public:
    static constexpr const char* UnloadKey = "UnloadUnuse";

    void DestroyObj(GameObject* object);
    // After one frame, forgets every built model nothing draws or holds any more.
    static Routine UnloadUnuse();
};

} // namespace mb
