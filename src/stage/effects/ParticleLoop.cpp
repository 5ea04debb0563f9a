/*
 * Enabling the component starts a coroutine, provided an effect is set, that waits for a randomly
 * picked pause and then plays the effect, over and over.
 */
#include "stage/effects/ParticleLoop.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/RandomHelpers.h"

#include <array>

namespace mb {
namespace {
const RegisterComponent<ParticleLoop> registration("ParticleLoop");

const std::array<WaitSeconds, 5> Pauses{WaitSeconds{1}, WaitSeconds{2}, WaitSeconds{3}, WaitSeconds{4},
                                        WaitSeconds{6}};
} // namespace

void ParticleLoop::OnEnable() {
    if (pt) StartCoroutine(Loop(Ref<ParticleLoop>(this)), "ParticleLoop.Loop");
}

Routine ParticleLoop::Loop(Ref<ParticleLoop> self) {
    while (self) {
        co_await Pauses[size_t(RandomHelpers::GetRandom(int(Pauses.size())))];
        // The component may go during the pause, which ends the loop; a lost effect alone only
        // skips the play.
        if (!self) co_return;
        if (ParticleSystem* effect = self->pt.TryGet()) effect->Play();
    }
}

} // namespace mb
