/*
 * Keeps a pet lively by itself through two independent loops, one swapping its look and one
 * switching between its run and idle clips. Awake gathers the animation and, when a special look
 * is named, the renderer and the look worn at that moment. OnEnable then starts the loops that the
 * template's durations call for. Both loops pause through the same helper and hold the pet by a
 * weak reference, which they test again after waiting.
 */
#include "cats/SamplePet.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/RandomHelpers.h"
#include "stage/effects/AnimationSpeed.h"

#include <algorithm>
#include <iterator>

namespace mb {
namespace {
const RegisterComponent<SamplePet> registration("SamplePet");

// The length codes a pet's template may name, in tenths of a second.
constexpr int DurationCodes[] = {1, 2, 5, 10, 20, 30, 60};
// The pauses between turns, by a draw of 0 to 4.
constexpr float RandWaits[] = {2, 1, 3, 6, 2};

} // namespace

// A listed code is divided by ten, so 20 gives 2 seconds; an unlisted one such as 3 gives 0, which
// Wait turns into a single frame.
float SamplePet::GetDuration(int code) {
    return std::find(std::begin(DurationCodes), std::end(DurationCodes), code) != std::end(DurationCodes)
               ? float(code) / 10
               : 0;
}

float SamplePet::GetRandWait() {
    return RandWaits[RandomHelpers::GetRandom(int(std::size(RandWaits)))];
}

void SamplePet::Awake() {
    myTransform = Ref<GameObject>(&gameObject());
    if (GameObject* first = gameObject().TryGetChild(0))
        myAnim = Ref<AnimationSpeed>(first->GetComponent<AnimationSpeed>());
    if (tex_alt.empty()) return;
    // The children wake after their parent: look among them as they are.
    ModelRenderer* renderer = gameObject().GetComponentInChildren<ModelRenderer>(true);
    if (!renderer) {
        // With no renderer to change, the special look is dropped, so the look loop keeps pausing
        // but never swaps.
        tex_alt.clear();
        return;
    }
    myRenderer = Ref<ModelRenderer>(renderer);
    // This must be read before the first swap, since it is the look each swap returns to.
    tex_normal = renderer->variables;
}

void SamplePet::OnEnable() {
    if (rndMotionDuration > 0) StartCoroutine(SetAltTex(Ref<SamplePet>(this)), "SamplePet.SetAltTex");
    if (runInRoomDuration >= 1)
        StartCoroutine(SetAroundPosRoom(Ref<SamplePet>(this)), "SamplePet.SetAroundPosRoom");
    else
        IdleOnly();
}

void SamplePet::Start() {
    if (runInRoomDuration < 1) IdleOnly();
}

void SamplePet::IdleOnly() {
    if (AnimationSpeed* anim = myAnim.TryGet()) anim->AnimPlay(Idle);
}

Routine SamplePet::Wait(float seconds) {
    // Even a zero length gives up one frame, so a loop built on this cannot spin without yielding.
    if (seconds > 0)
        co_await WaitSeconds{seconds};
    else
        co_await WaitFrame{};
}

Routine SamplePet::SetAltTex(Ref<SamplePet> self) {
    co_await WaitFrame{};
    while (self) {
        if (!self->tex_alt.empty() && RandomHelpers::JudgeRate(float(self->rndMotionRate))) {
            self->Wear(self->tex_alt);
            if (self->pt_impact) self->pt_impact->Play();
            co_await Wait(GetDuration(self->rndMotionDuration));
            // The pet may have been destroyed during the wait, so the reference is tested before
            // it is used again.
            if (!self) co_return;
            self->Wear(self->tex_normal);
        }
        co_await Wait(GetRandWait());
    }
}

Routine SamplePet::SetAroundPosRoom(Ref<SamplePet> self) {
    co_await WaitFrame{};
    while (self) {
        if (RandomHelpers::JudgeRate(RunRate)) {
            if (self->pt_move) self->pt_move->Play();
            self->Fade(Run, RunFade);
            co_await Wait(GetDuration(self->runInRoomDuration));
            if (!self) co_return;
        }
        // Reached after a run and also when the draw fails, so each turn ends in an idle spell.
        if (self->pt_move) self->pt_move->Stop();
        self->Fade(Idle, IdleFade);
        co_await Wait(GetRandWait());
    }
}

void SamplePet::Fade(Clip clip, float seconds) {
    if (AnimationSpeed* anim = myAnim.TryGet()) anim->AnimCrossFade(clip, seconds);
}

void SamplePet::Wear(const std::string& look) {
    ModelRenderer* renderer = myRenderer.TryGet();
    // Showing the model again is skipped when the look is already worn.
    if (!renderer || renderer->variables == look) return;
    renderer->variables = look;
    renderer->Show();
}

} // namespace mb
