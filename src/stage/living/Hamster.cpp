/*
 * Runs a hamster through four clips in an endless coroutine: sit, off, groom, back. Sitting and
 * grooming last for a drawn rest, while the other two last until the player reports that it has
 * stopped. Play ignores a missing player or clip, so an incomplete template just shows nothing for
 * that step.
 */
#include "stage/living/Hamster.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "foundation/RandomHelpers.h"

namespace mb {
namespace {
const RegisterComponent<Hamster> registration("Hamster");
enum Clip { Sit = 1, Off = 2, Groom = 3, Back = 4 };
constexpr float Fade = 0.1f;
// The rests, by a draw of 0..5: any draw not listed rests 3 s.
constexpr float ShortRest = 2, LongRest = 4, LongestRest = 6, UsualRest = 3;

// The clips are numbered from 1, in the order the player lists them.
const std::string* ClipName(ClipPlayer& anim, int clip) {
    return clip >= 1 && clip <= int(anim.clips.size()) ? &anim.clips[size_t(clip - 1)] : nullptr;
}

void Play(ClipPlayer* anim, int clip, bool fade) {
    const std::string* name = anim ? ClipName(*anim, clip) : nullptr;
    if (!name) return;
    if (fade)
        anim->CrossFade(*name, Fade);
    else
        anim->Play(*name);
}

} // namespace

float Hamster::GetWait() {
    switch (RandomHelpers::GetRandom(6)) {
    case 0:
        return ShortRest;
    case 1:
        return LongRest;
    case 3:
        return LongestRest;
    // Draws 2, 4 and 5 land here, so half of all rests last 3 s.
    default:
        return UsualRest;
    }
}

void Hamster::Awake() {
    myAnimSpeed = Ref<ClipPlayer>(gameObject().GetComponentInChildren<ClipPlayer>());
}

void Hamster::OnEnable() {
    // Enabling again must not start a second loop, which would fight the first over the same
    // player.
    if (started_) return;
    started_ = true;
    StartCoroutine(AnimLoop(Ref<Hamster>(this)), "Hamster.AnimLoop");
}

Routine Hamster::AnimLoop(Ref<Hamster> self) {
    while (self) {
        Play(self->myAnimSpeed.TryGet(), Sit, false);
        co_await WaitSeconds{GetWait()};
        // The hamster may be destroyed during a wait, so the reference is tested after each one
        // before use.
        if (!self) co_return;
        Play(self->myAnimSpeed.TryGet(), Off, true);
        // This wait ends only if the clip does not loop; without a player it ends at once.
        while (self && self->myAnimSpeed && self->myAnimSpeed->IsPlaying())
            co_await WaitFrame{};
        if (!self) co_return;
        Play(self->myAnimSpeed.TryGet(), Groom, false);
        co_await WaitSeconds{GetWait()};
        if (!self) co_return;
        Play(self->myAnimSpeed.TryGet(), Back, false);
        while (self && self->myAnimSpeed && self->myAnimSpeed->IsPlaying())
            co_await WaitFrame{};
    }
}

} // namespace mb
