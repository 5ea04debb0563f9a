/*
 * Drives the red panda's idle poses and its part in a crane run. The craning flag decides who sets
 * "moveType": RandomMotion while it is off, the Craning methods while it is on. A run goes
 * CraningOn, CraningHard, CraningImpact, CraningOff, and the last one lets the idling resume.
 */
#include "stage/living/RedPanda.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/AssetManager.h"
#include "foundation/RandomHelpers.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {
const RegisterComponent<RedPanda> registration("RedPanda");
// Child positions under the root; Awake depends on this order.
enum Part { Body = 0, PrizePlane = 1, Burst = 2 };
const WaitSeconds FirstWait{2}, BusyWait{1}, AfterWait{1}, PrizeWait{3}, IdleWait{4};
constexpr float Fade = 0.1f;

void Show(const Ref<GameObject>& part, bool on) {
    if (GameObject* object = part.TryGet()) object->SetActive(on);
}

} // namespace

void RedPanda::Awake() {
    GameObject& root = gameObject();
    if (GameObject* body = root.TryGetChild(Body)) myAnim = Ref<Animator>(body->GetComponent<Animator>());
    // Despite its name, this member holds the PrizePlane child.
    set_fishPlane = Ref<GameObject>(root.TryGetChild(PrizePlane));
    if (GameObject* burst = root.TryGetChild(Burst))
        pt_catch = Ref<ParticleSystem>(burst->GetComponent<ParticleSystem>());
}

void RedPanda::OnEnable() {
    if (started_) return;
    started_ = true;
    Show(set_fishPlane, false);
    // Taken from the HUD so that a panda placed during auto craning does not idle over the run.
    if (UI_Stage* hud = UI_Stage::Instance()) craning = hud->IsAutoCraning();
    StartCoroutine(RandomMotion(Ref<RedPanda>(this)), "RedPanda.RandomMotion");
}

Routine RedPanda::RandomMotion(Ref<RedPanda> self) {
    co_await FirstWait;
    while (self) {
        // Tested before each pose, so idling never replaces a pose set by a run in progress.
        if (self->craning) {
            co_await BusyWait;
            continue;
        }
        // A prize pose takes 3 + 1 = 4 seconds, an idle one 4 + 1 = 5.
        if (RandomHelpers::GetRandom(2) == 0) {
            self->SetMoveType(Prize);
            co_await PrizeWait;
        } else {
            self->SetMoveType(Idle);
            co_await IdleWait;
        }
        co_await AfterWait;
    }
}

void RedPanda::SetMoveType(int type) {
    if (myAnim) myAnim->SetInteger("moveType", type);
}

void RedPanda::CraningOn() {
    Show(set_fishPlane, false);
    craning = true;
    SetMoveType(Crane);
}

void RedPanda::CraningHard() {
    // Only the playing state is blended over 0.1 seconds; "moveType" keeps the value CraningOn
    // gave it.
    if (myAnim) myAnim->CrossFade("redpanda_idle", Fade);
}

void RedPanda::CraningImpact(int ballIndex) {
    // A won ball shows as a capsule held up; an unknown one shows nothing.
    if (AssetManager::Instance().asset_ball.list.Find(ballIndex)) Show(set_fishPlane, true);
    // The pose, trigger and burst follow for an unknown ball too; only the capsule depends on the
    // lookup.
    SetMoveType(Prize);
    if (myAnim) myAnim->SetTrigger("impact");
    if (pt_catch) pt_catch->Play();
}

void RedPanda::CraningOff() {
    Show(set_fishPlane, false);
    if (pt_catch) pt_catch->Stop();
    // The idle loop notices this at its next pass, up to a second later when it is in BusyWait.
    craning = false;
    SetMoveType(Idle);
}

} // namespace mb
