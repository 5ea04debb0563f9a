#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace mb {

// The shared runner of routines that must not depend on a screen or a world object. It lives in
// the current scene: a scene change stops every routine started on it, and the next start makes a
// new runner. A routine whose step fails ends there, quietly for the player; its key and the
// failure's message go to the fault log, so a failing delayed action can be told apart.
class OrvetCoroutine : public Component {
public:
    // The runner of the current scene, made on first use.
    static OrvetCoroutine& Instance();
    static RoutineHandle Start(Routine routine, std::string key);
    // Stops a routine of the current runner; a handle from an earlier runner stops nothing.
    static void Stop(RoutineHandle handle);
};

} // namespace mb
