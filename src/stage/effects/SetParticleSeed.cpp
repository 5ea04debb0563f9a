/*
 * Awake keeps a reference to the object's particle system, and each OnEnable gives it a new seed.
 * The cast to unsigned keeps the low 32 bits of the value.
 */
#include "stage/effects/SetParticleSeed.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/RandomHelpers.h"

namespace mb {
namespace {
const RegisterComponent<SetParticleSeed> registration("SetParticleSeed");
} // namespace

void SetParticleSeed::Awake() {
    particles_ = Ref<ParticleSystem>(GetComponent<ParticleSystem>());
}

void SetParticleSeed::OnEnable() {
    if (ParticleSystem* effect = particles_.TryGet()) effect->seed = uint32_t(RandomHelpers::GetRandomSeed());
}

} // namespace mb
