#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"

namespace mb {

// Drives a state machine round by triggers: "start" after delayPlay, "finish" after delayRewind,
// again and again; a jack-in-the-box springing up and sinking back. An effect and an extra clip
// may go with each start.
class RandomAnimator : public Component {
public:
    bool randomStart = false;
    bool playAuto = false;
    float delayPlay = 1;
    float delayRewind = 1;
    Ref<ParticleSystem> pt_play;
    Ref<ClipPlayer> extraAnim;
    MB_FIELDS(RandomAnimator, MB_FIELD(randomStart), MB_FIELD(playAuto), MB_FIELD(delayPlay),
              MB_FIELD(delayRewind), MB_FIELD(pt_play), MB_FIELD(extraAnim))

    // Starts the trigger loop; nothing without a state machine.
    void PlayAnim();

protected:
    void Awake() override;

private:
    static Routine Loop(Ref<RandomAnimator> self);

    Ref<Animator> animator_;
};

} // namespace mb
