/*
 * Start launches one coroutine that sets the local position to each fixed spot in turn and waits
 * after each.
 */
#include "stage/effects/JarEffect.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <array>

namespace mb {
namespace {
const RegisterComponent<JarEffect> registration("JarEffect");
const std::array<Vec3, 3> Spots{Vec3(0, 0.3f, 0), Vec3(-0.128f, 0.26f, 0.27f), Vec3(0.2f, 0.26f, 0.266f)};
const WaitSeconds HopWait{0.5f};
} // namespace

void JarEffect::Start() {
    StartCoroutine(Hop(Ref<JarEffect>(this)), "JarEffect.Hop");
}

Routine JarEffect::Hop(Ref<JarEffect> self) {
    // self is tested after every wait, as the object may be gone by then; the remainder leads from
    // spot 2 back to 0.
    for (size_t spot = 0; self; spot = (spot + 1) % Spots.size()) {
        self->transform().SetLocalPosition(Spots[spot]);
        co_await HopWait;
    }
}

} // namespace mb
