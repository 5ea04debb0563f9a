/*
 * Runs two independent coroutines from Start: one cross-fades to random clips through
 * AnimationSpeed, the other switches the eye tile between open and shut. Both hold the component
 * by Ref and check it after waiting, so they end once it is gone.
 */
#include "stage/effects/RandomMotion.h"

#include "cats/CatBody.h"
#include "cats/CatLooks.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "foundation/RandomHelpers.h"
#include "stage/effects/AnimationSpeed.h"

namespace mb {
namespace {
const RegisterComponent<RandomMotion> registration("RandomMotion");

// Drawn as 2 one time in five: the long pause.
constexpr int PauseDraws = 5, LongPauseDraw = 2;
// One second plus a draw of 0 to 2 keeps the eyes open for 1, 2 or 3 seconds.
constexpr int OpenDraws = 3;
const WaitSeconds ShortWait{RandomMotion::ShortPause}, LongWait{RandomMotion::LongPause},
    ShutWait{RandomMotion::Shut};
} // namespace

void RandomMotion::Awake() {
    clips_ = Ref<AnimationSpeed>(GetComponent<AnimationSpeed>());
}

void RandomMotion::Start() {
    StartCoroutine(ClipLoop(Ref<RandomMotion>(this)), "RandomMotion.ClipLoop");
    if (meshRenderer) StartCoroutine(BlinkLoop(Ref<RandomMotion>(this)), "RandomMotion.BlinkLoop");
}

Routine RandomMotion::ClipLoop(Ref<RandomMotion> self) {
    AnimationSpeed* first = self->clips_.TryGet();
    // The clip count is read once, so clips added to the list later are not drawn.
    const int count = first ? int(first->list.size()) : 0;
    while (self) {
        // Four short pauses to one long one average 3.6 s between fades.
        co_await (RandomHelpers::GetRandom(PauseDraws) == LongPauseDraw ? LongWait : ShortWait);
        if (!self) co_return;
        if (AnimationSpeed* clips = self->clips_.TryGet())
            clips->AnimCrossFade(RandomHelpers::GetRandom(count), ClipFade);
    }
}

Routine RandomMotion::BlinkLoop(Ref<RandomMotion> self) {
    const std::string built = CatLooks::EyeTile(0, 0);
    const std::string shut = CatLooks::EyeTile(0, CatLooks::ClosedEyes);
    while (self) {
        // Body and eye layer are fetched anew on each side of the wait, because a raw pointer must
        // not be kept across it. Without an eye layer the blinking ends for good.
        GameObject* body = self->meshRenderer.TryGet();
        MeshRenderer* eyes = body ? CatBody::EyeLayer(*body) : nullptr;
        if (!eyes) co_return;
        CatBody::ShowEyeTile(eyes->material(), built, built);
        co_await WaitSeconds{float(1 + RandomHelpers::GetRandom(OpenDraws))};
        if (!self) co_return;
        body = self->meshRenderer.TryGet();
        eyes = body ? CatBody::EyeLayer(*body) : nullptr;
        if (!eyes) co_return;
        CatBody::ShowEyeTile(eyes->material(), built, shut);
        co_await ShutWait;
    }
}

} // namespace mb
