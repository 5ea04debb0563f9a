/*
 * Plays a particle effect when the index it is told equals playSpriteIndex. Awake registers this
 * object with each live controller in the observed list, and OnDestroy takes it off again. Indices
 * come in through Alert_ChangeRenderIndex.
 */
#include "stage/effects/ParticleSystemController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "stage/effects/SpriteAnimationController.h"

namespace mb {
namespace {
const RegisterComponent<ParticleSystemController> registration("ParticleSystemController");
} // namespace

void ParticleSystemController::Awake() {
    // An effect set in the field beforehand wins over the one on this object.
    if (!particleSystem) particleSystem = Ref<ParticleSystem>(GetComponent<ParticleSystem>());
    for (Ref<SpriteAnimationController>& observed : observe_SpriteAnimationControllers)
        if (SpriteAnimationController* live = observed.TryGet())
            live->Subscribe_ParticleSystemController(*this);
}

void ParticleSystemController::OnDestroy() {
    // Controllers that are already gone are skipped; the live ones are told, so that they drop
    // this object before it ends.
    for (Ref<SpriteAnimationController>& observed : observe_SpriteAnimationControllers)
        if (SpriteAnimationController* live = observed.TryGet())
            live->UnSubscribe_ParticleSystemController(*this);
}

void ParticleSystemController::Alert_ChangeRenderIndex(int curPlayIndex) {
    if (curPlayIndex != playSpriteIndex) return;
    if (ParticleSystem* effect = particleSystem.TryGet()) effect->Play();
}

void ParticleSystemController::UnScribe_SpriteAnimationController(SpriteAnimationController& obs) {
    // Matching is by address, so every entry for that controller goes, while entries whose
    // controller is gone stay.
    std::erase_if(observe_SpriteAnimationControllers,
                  [&](const Ref<SpriteAnimationController>& held) { return held.TryGet() == &obs; });
}

} // namespace mb
