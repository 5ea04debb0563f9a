/*
 * Keeps a screen cat's idle varied: a coroutine pauses, draws a motion, fades into it, holds it,
 * fires the finish trigger and polls until the animator rests in idle again. The body's parts are
 * held as refs and looked up anew after the waits, so the routine ends once they are gone. The
 * motions are read from template text by the codec.
 */
#include "cats/RandomAnimationPlay.h"

#include "cats/SampleMotion.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"

#include <sstream>

namespace mb {
namespace {

const RegisterComponent<RandomAnimationPlay> registration("RandomAnimationPlay", {});

constexpr float Percent = 100;
constexpr const char* Idle = "idle0";
constexpr const char* Finish = "finish";
// The motion is held, and its end awaited, in steps of a tenth.
constexpr float Step = 0.1f;

// A fade still running does not count as back, even if the current state is already idle.
bool BackInIdle(const Animator& anim) {
    return anim.currentState() == Idle && !anim.IsInTransition();
}

} // namespace

bool FieldCodec<AnimationPlayMotion>::Read(std::string_view text, AnimationPlayMotion& out, FieldLinker&) {
    std::istringstream in{std::string(text)};
    in >> out._motionName >> out._probability >> out._duration_start >> out._duration_end >>
        out._transitionTime >> out._optionIndex;
    return bool(in) && !out._motionName.empty();
}

// One draw serves the whole list: with chances 30 and 60, a draw of 45 leaves the second, 10
// leaves both to an even pick, and 70 leaves none. The pointer leads into ItMotions, so it lasts
// only while that list is unchanged.
const RandomAnimationPlay::RandomMotion* RandomAnimationPlay::SelectRandomAnim() const {
    const float draw = Random::Value() * Percent;
    std::vector<const RandomMotion*> candidates;
    for (const RandomMotion& m : ItMotions)
        if (m._probability > draw) candidates.push_back(&m);
    if (candidates.empty()) return nullptr;
    return candidates[size_t(Random::Range(0, int(candidates.size())))];
}

Routine RandomAnimationPlay::PlayRandomAnim(Ref<RandomAnimationPlay> self, SampleBody body) {
    while (self) {
        co_await WaitSeconds{Random::Range(self->delayTimeStart, self->delayTimeEnd)};
        Animator* anim = body._anim.TryGet();
        SampleMotion* script = body._motionScript.TryGet();
        if (!self || !anim || !script) co_return;
        // A finish trigger still pending from an earlier round would end the new motion early.
        anim->ResetTrigger(Finish);
        self->motion = self->SelectRandomAnim();
        if (!self->motion) continue;
        const RandomMotion chosen = *self->motion;
        script->SetAnimOption(SampleMotion::AnimOption(chosen._optionIndex));
        const float duration = Random::Range(chosen._duration_start, chosen._duration_end);
        anim->CrossFadeInFixedTime(chosen._motionName, chosen._transitionTime);
        // The fade counts as part of the hold; 0.25 seconds takes three steps.
        for (float held = 0; held < duration; held += Step) {
            co_await WaitSeconds{Step};
            if (!self) co_return;
        }
        if (!(anim = body._anim.TryGet()) || !(script = body._motionScript.TryGet())) co_return;
        anim->SetTrigger(Finish);
        script->EyeControl(0);
        while (anim && !BackInIdle(*anim)) {
            co_await WaitSeconds{Step};
            if (!self) co_return;
            anim = body._anim.TryGet();
        }
        if (SampleMotion* after = body._motionScript.TryGet())
            after->SetAnimOption(SampleMotion::AnimOption::None);
        self->motion = nullptr;
    }
}

} // namespace mb
