/*
 * Runs one endless coroutine that fires "start" and "finish" on the object's Animator in turn.
 * Awake finds the Animator and, with playAuto, starts the loop; otherwise PlayAnim does, called by
 * name or from code.
 */
#include "stage/effects/RandomAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace mb {
namespace {
const RegisterComponent<RandomAnimator> registration("RandomAnimator",
                                                     {{"PlayAnim", &RandomAnimator::PlayAnim}});
} // namespace

void RandomAnimator::Awake() {
    // Must come before PlayAnim, which does nothing while this reference is empty.
    animator_ = Ref<Animator>(GetComponent<Animator>());
    if (playAuto) PlayAnim();
}

void RandomAnimator::PlayAnim() {
    if (animator_) StartCoroutine(Loop(Ref<RandomAnimator>(this)), "RandomAnimator.Loop");
}

Routine RandomAnimator::Loop(Ref<RandomAnimator> self) {
    // Both waits are built once, so delays changed later do not reach a running loop.
    const WaitSeconds play{self->delayPlay}, rewind{self->delayRewind};
    // This comes on top of the full delayPlay: with 1 s, the first start falls between 1 and 2 s.
    if (self->randomStart) co_await WaitSeconds{Random::Range(0.0f, self->delayPlay)};
    while (self) {
        co_await play;
        // Looked up again after each wait, since the component or its Animator may have gone
        // meanwhile.
        Animator* animator = self ? self->animator_.TryGet() : nullptr;
        if (!animator) co_return;
        animator->SetTrigger("start");
        if (ParticleSystem* effect = self->pt_play.TryGet()) effect->Play();
        if (ClipPlayer* extra = self->extraAnim.TryGet()) extra->Play();
        co_await rewind;
        animator = self ? self->animator_.TryGet() : nullptr;
        if (!animator) co_return;
        animator->SetTrigger("finish");
        co_await WaitFrame{};
    }
}

} // namespace mb
