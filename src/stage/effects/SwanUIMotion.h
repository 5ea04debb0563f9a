#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class ClipPlayer;

// A bird that idles by itself: it idles, flaps, pecks, looks round or hops, never the same motion
// twice in a row, a second each (two for a look).
class SwanUIMotion : public Component {
public:
    static constexpr int Motions = 5;
    int motionIndex = 1;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Routine Loop(Ref<SwanUIMotion> self);

    RoutineHandle loop_;
};

} // namespace mb
