/*
 * Registers ShowParticle under its name so it can be called by that name; a missing effect makes
 * the call do nothing.
 */
#include "stage/effects/SpriteAnimReceiver.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace mb {
namespace {
const RegisterComponent<SpriteAnimReceiver>
    registration("SpriteAnimReceiver", {{"ShowParticle", &SpriteAnimReceiver::ShowParticle}});
} // namespace

void SpriteAnimReceiver::ShowParticle() {
    if (ParticleSystem* effect = pt_show.TryGet()) effect->Play();
}

} // namespace mb
