/*
 * Awake gathers the clip players once, and each enabling starts a coroutine that hides their
 * objects, waits, shows them and plays them.
 */
#include "stage/effects/DelayAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<DelayAnimation> registration("DelayAnimation");
} // namespace

void DelayAnimation::Awake() {
    for (ClipPlayer* player : gameObject().GetComponentsInChildren<ClipPlayer>(true))
        players_.emplace_back(player);
}

void DelayAnimation::OnEnable() {
    StartCoroutine(Delayed(Ref<DelayAnimation>(this)), "DelayAnimation.Delayed");
}

void DelayAnimation::ShowAnimated(bool show) {
    for (Ref<ClipPlayer>& player : players_)
        if (ClipPlayer* live = player.TryGet()) live->gameObject().SetActive(show);
}

Routine DelayAnimation::Delayed(Ref<DelayAnimation> self) {
    if (!self->startVisible) self->ShowAnimated(false);
    co_await WaitSeconds{self->delay};
    // The component may be destroyed during the wait, so the reference is tested before another
    // member is read.
    if (!self) co_return;
    if (!self->startVisible) self->ShowAnimated(true);
    // Playing comes after showing, so that the clips start on active objects.
    for (Ref<ClipPlayer>& player : self->players_)
        if (ClipPlayer* live = player.TryGet()) live->Play();
}

} // namespace mb
