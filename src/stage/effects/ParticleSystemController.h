#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "stage/effects/SpriteAnimationController.h"

#include <vector>

namespace mb {

// Plays a particle effect when a sprite animation it listens to reaches one frame: a splash as
// the paddle dips, sparks as the hammer lands. Without an effect of its own it takes its object's.
class ParticleSystemController : public Component {
public:
    std::vector<Ref<SpriteAnimationController>> observe_SpriteAnimationControllers;
    int playSpriteIndex = 0;
    Ref<ParticleSystem> particleSystem;
    MB_FIELDS(ParticleSystemController, MB_FIELD(observe_SpriteAnimationControllers),
              MB_FIELD(playSpriteIndex), MB_FIELD(particleSystem))

    // A watched animation moved to the frame at that index.
    void Alert_ChangeRenderIndex(int curPlayIndex);
    void UnScribe_SpriteAnimationController(SpriteAnimationController& obs);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace mb
