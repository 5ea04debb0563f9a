#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "stage/effects/AnimationSpeed.h"

namespace mb {

// Keeps a figure idly alive: every three seconds (now and then six) it fades into one of its
// clips at random, and when it has a cat body it blinks every one to three seconds.
class RandomMotion : public Component {
public:
    // The body whose eyes blink, or none.
    Ref<GameObject> meshRenderer;
    MB_FIELDS(RandomMotion, MB_FIELD(meshRenderer))

    static constexpr float ShortPause = 3, LongPause = 6, ClipFade = 1, Shut = 0.1f;

protected:
    void Awake() override;
    void Start() override;

private:
    static Routine ClipLoop(Ref<RandomMotion> self);
    static Routine BlinkLoop(Ref<RandomMotion> self);

    Ref<AnimationSpeed> clips_;
};

} // namespace mb
