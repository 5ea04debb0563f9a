/*
 * Steps through a list of sprite textures in a coroutine that lives from OnEnable to OnDisable or
 * the last pass. Playback adds up frame time, tells the subscribers when the position changes,
 * then shows the picture. playing_ marks a run under way, and curPlayFrameIndex is -1 when there
 * is none.
 */
#include "stage/effects/SpriteAnimationController.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ResourceManager.h"
#include "stage/effects/ParticleSystemController.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<SpriteAnimationController> registration("SpriteAnimationController");
} // namespace

void SpriteAnimationController::Awake() {
    // With isPlayAwake off the component disables itself, and enabling it later starts playback.
    SetEnabled(isPlayAwake);
}

void SpriteAnimationController::OnEnable() {
    if (sprites.empty()) return;
    playing_ = StartCoroutine(Play(), "SpriteAnimationController.Play");
}

void SpriteAnimationController::OnDisable() {
    Stop();
}

void SpriteAnimationController::OnDestroy() {
    Stop();
    // A copy is walked, because a subscriber may unsubscribe during the call and so erase from
    // subs.
    std::vector<Ref<ParticleSystemController>> told = subs;
    for (Ref<ParticleSystemController>& sub : told)
        if (ParticleSystemController* live = sub.TryGet()) live->UnScribe_SpriteAnimationController(*this);
}

Routine SpriteAnimationController::Play() {
    return Playback(Ref<SpriteAnimationController>(this));
}

void SpriteAnimationController::Stop() {
    // After a finished run the handle is already empty and frame 0 is showing, so nothing is left
    // to do.
    if (!playing_) return;
    StopCoroutine(playing_);
    playing_ = {};
    curPlayFrameIndex = -1;
    Show(0);
}

void SpriteAnimationController::Subscribe_ParticleSystemController(ParticleSystemController& sub) {
    subs.emplace_back(&sub);
}

void SpriteAnimationController::UnSubscribe_ParticleSystemController(ParticleSystemController& sub) {
    std::erase_if(subs, [&](const Ref<ParticleSystemController>& held) { return held.TryGet() == &sub; });
}

void SpriteAnimationController::Show(int spriteIndex) {
    SpriteRenderer* renderer = target_SpriteRenderer.TryGet();
    if (!renderer || spriteIndex < 0 || spriteIndex >= int(sprites.size())) return;
    renderer->SetTexture(ResourceManager::Instance().LoadTexture(sprites[size_t(spriteIndex)], FramePixels));
}

float SpriteAnimationController::FrameWait(int frame) const {
    if (frameWaits.empty()) return playTime / float(sprites.size());
    // Frames beyond the list reuse its last wait: with waits 0.1 and 0.3, frame 5 waits 0.3.
    return frameWaits[size_t(std::min(frame, int(frameWaits.size()) - 1))];
}

Routine SpriteAnimationController::Playback(Ref<SpriteAnimationController> self) {
    if (!self || self->sprites.empty() || !self->target_SpriteRenderer || self->maxLoopCount == 0) co_return;
    const int frames = int(self->sprites.size());
    // Turns a position in the pass into a picture: in reverse with 4 frames, position 1 shows
    // picture 2. Subscribers and curPlayFrameIndex get the position, not the picture.
    auto shownAt = [&](int position) { return self->isReverse ? frames - 1 - position : position; };
    const bool endless = self->maxLoopCount == Endless;
    self->curPlayFrameIndex = 0;
    float elapsed = 0, frameTime = self->FrameWait(0);
    int passes = 0;
    self->Show(shownAt(0));
    while (self) {
        if (elapsed >= frameTime) {
            int next = self->curPlayFrameIndex + 1;
            if (next >= frames) {
                ++passes;
                if (!endless && passes >= self->maxLoopCount) {
                    self->Show(0);
                    self->curPlayFrameIndex = -1;
                    self->playing_ = {};
                    co_return;
                }
                next = 0;
            }
            self->curPlayFrameIndex = next;
            // Copied for the same reason as in OnDestroy. A subscriber may also destroy this
            // component, hence the check of self after the loop.
            std::vector<Ref<ParticleSystemController>> told = self->subs;
            for (Ref<ParticleSystemController>& sub : told)
                if (ParticleSystemController* live = sub.TryGet()) live->Alert_ChangeRenderIndex(next);
            if (!self) co_return;
            self->Show(shownAt(next));
            // The excess carries over, so timing does not drift: 0.13 s elapsed on a 0.1 s wait
            // leaves 0.03 s for the next frame.
            elapsed -= frameTime;
            if (!self->frameWaits.empty()) frameTime = self->FrameWait(next);
        }
        elapsed +=
            self->isUseTimeScale ? Time::unscaledDeltaTime() * Time::timeScale() : Time::unscaledDeltaTime();
        co_await WaitFrame{};
    }
}

} // namespace mb
