/*
 * Drives the penguin from two sides that share the fishing flag and the animator's "moveType".
 * RandomMotion picks idle poses while the flag is off; the Fishing methods take over while it is
 * on. A run goes FishingOn, FishingHard, FishingImpact, FishingOff, and the last one hands the
 * penguin back to the idle loop.
 */
#include "stage/living/Penguin.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/RandomHelpers.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {
// ShowQuillOn is registered by name and no method here calls it, so renaming it means changing the
// string and its users too.
const RegisterComponent<Penguin> registration("Penguin", {{"ShowQuillOn", &Penguin::ShowQuillOn}});
// Child positions under the root, so reordering the children breaks Awake. A missing child leaves
// its Ref empty, and the methods below test for that.
enum Part { Body = 0, Water = 1, FishPlane = 2, Splash = 3, Float = 4 };
const WaitSeconds FirstWait{2}, BusyWait{1}, AfterWait{1};
const WaitSeconds CastWait{6}, CatchWait{2}, LookWait{4};
constexpr float Fade = 0.1f;

ParticleSystem* ParticleAt(GameObject& root, int child) {
    GameObject* part = root.TryGetChild(child);
    return part ? part->GetComponent<ParticleSystem>() : nullptr;
}

void Show(const Ref<GameObject>& part, bool on) {
    if (GameObject* object = part.TryGet()) object->SetActive(on);
}

} // namespace

void Penguin::Awake() {
    GameObject& root = gameObject();
    if (GameObject* body = root.TryGetChild(Body)) myAnim = Ref<Animator>(body->GetComponent<Animator>());
    pt_water = Ref<ParticleSystem>(ParticleAt(root, Water));
    set_fishPlane = Ref<GameObject>(root.TryGetChild(FishPlane));
    pt_catch = Ref<ParticleSystem>(ParticleAt(root, Splash));
    quill = Ref<GameObject>(root.TryGetChild(Float));
}

void Penguin::OnEnable() {
    // Runs once, so hiding and showing the penguin does not start a second idle loop.
    if (started_) return;
    started_ = true;
    Show(set_fishPlane, false);
    // A penguin placed while the HUD is already auto fishing must begin busy, or the idle loop
    // would pose over the run.
    if (UI_Stage* hud = UI_Stage::Instance()) fishing = hud->IsAutoFishing();
    StartCoroutine(RandomMotion(Ref<Penguin>(this)), "Penguin.RandomMotion");
}

Routine Penguin::RandomMotion(Ref<Penguin> self) {
    co_await FirstWait;
    // self is used only between this test and the next wait, since the penguin may be destroyed
    // during any wait.
    while (self) {
        // The flag is read just before a pose is set, so a run that starts during a wait keeps its
        // own pose. While busy it is read again every second.
        if (self->fishing) {
            co_await BusyWait;
            continue;
        }
        // Each pose lasts its own wait plus AfterWait: 7 seconds for a cast, 3 for a catch, 5 for
        // a look.
        switch (RandomHelpers::GetRandom(3)) {
        case 0:
            self->SetMoveType(Cast);
            co_await CastWait;
            break;
        case 1:
            self->ShowQuillOff();
            self->SetMoveType(Catch);
            co_await CatchWait;
            break;
        default:
            self->ShowQuillOff();
            self->SetMoveType(Look);
            co_await LookWait;
            break;
        }
        co_await AfterWait;
    }
}

void Penguin::SetMoveType(int type) {
    if (myAnim) myAnim->SetInteger("moveType", type);
}

void Penguin::ShowQuillOn() {
    Show(quill, true);
    if (GameObject* bob = quill ? quill->TryGetChild(0) : nullptr)
        if (ClipPlayer* player = bob->GetComponent<ClipPlayer>()) {
            // Stopped first so that a cast made while the clip still plays starts it from the
            // beginning.
            player->Stop();
            player->Play("quill_start");
        }
    if (pt_water) pt_water->Play();
}

void Penguin::ShowQuillOff() {
    Show(quill, false);
    if (pt_water) pt_water->Stop();
}

void Penguin::FishingOn() {
    Show(set_fishPlane, false);
    fishing = true;
    SetMoveType(Cast);
}

void Penguin::FishingHard() {
    if (myAnim) myAnim->CrossFade("fishing_hard", Fade);
    // The splash runs from the hard pull until FishingImpact or FishingOff stops it.
    if (pt_catch) pt_catch->Play();
    ShowQuillOff();
}

void Penguin::FishingImpact(int fishIndex) {
    // The catch is shown as the place's own fish, whichever fish it was.
    (void)fishIndex;
    Show(set_fishPlane, true);
    SetMoveType(Catch);
    if (myAnim) myAnim->SetTrigger("impact");
    ShowQuillOff();
    if (pt_catch) pt_catch->Stop();
}

void Penguin::FishingOff() {
    Show(set_fishPlane, false);
    ShowQuillOff();
    if (pt_catch) pt_catch->Stop();
    // Once cleared, the idle loop may choose poses again, but only after the wait it is in has
    // ended.
    fishing = false;
    SetMoveType(Cast);
    if (myAnim) myAnim->CrossFade("fishing_start", Fade);
}

} // namespace mb
