/*
 * Each enabling resets the scale and starts a coroutine that steps it towards full size once a
 * frame. StartShow can also be called by name to replay it.
 */
#include "stage/effects/ScaleTween_UI.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mb {
namespace {
const RegisterComponent<ScaleTween_UI> registration("ScaleTween_UI",
                                                    {{"StartShow", &ScaleTween_UI::StartShow}});
const Vec3 Full{1};
} // namespace

void ScaleTween_UI::StartShow() {
    // Ends a run still under way, so that two never move the scale together.
    StopCoroutine(growing_);
    transform().SetLocalScale(startScale);
    growing_ = StartCoroutine(Grow(Ref<ScaleTween_UI>(this)), "ScaleTween_UI.Grow");
}

Routine ScaleTween_UI::Grow(Ref<ScaleTween_UI> self) {
    if (self->delay > 0) co_await WaitSeconds{self->delay};
    while (self) {
        co_await WaitFrame{};
        if (!self) co_return;
        GameObject& object = self->transform();
        if (math::Distance(object.localScale(), Full) <= Arrived) {
            object.SetLocalScale(Full);
            co_return;
        }
        // Speed is distance in scale space: from 0 to 1 on all three axes is about 1.73, so 20 a
        // second takes roughly 0.09 s.
        float step = self->speed * (self->realTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        object.SetLocalScale(math::MoveTowards(object.localScale(), Full, step));
    }
}

} // namespace mb
