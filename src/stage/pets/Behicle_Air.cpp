/*
 * Switches between an idle and a moving clip, and starts or stops the effect, when the two air
 * messages arrive.
 */
#include "stage/pets/Behicle_Air.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace mb {
namespace {
const RegisterComponent<Behicle_Air> registration("Behicle_Air",
                                                  {{"AirMoveStart", &Behicle_Air::AirMoveStart},
                                                   {"AirMoveFinish", &Behicle_Air::AirMoveFinish}});
constexpr float AirFade = 0.1f;
} // namespace

void Behicle_Air::Awake() {
    animSpeed = Ref<ClipPlayer>(gameObject().GetComponent<ClipPlayer>());
}

// An index outside the clip list leaves the current clip running: with two clips, 0 and 1 fade in
// while 2 and -1 are ignored.
void Behicle_Air::Fade(int clip) {
    ClipPlayer* anim = animSpeed.TryGet();
    if (anim && clip >= 0 && clip < int(anim->clips.size()))
        anim->CrossFade(anim->clips[size_t(clip)], AirFade);
}

void Behicle_Air::AirMoveStart() {
    Fade(moveIndex);
    if (pt) pt->Play();
}

void Behicle_Air::AirMoveFinish() {
    Fade(idleIndex);
    if (pt) pt->Stop();
}

} // namespace mb
