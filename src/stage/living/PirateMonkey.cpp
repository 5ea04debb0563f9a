/*
 * Switches the monkey between random idling and the balloon show. DiscoveredOn stops the idling,
 * Monkey_Exciting opens the way for effects, and DiscoveredOff returns to idling; RandomMotion and
 * EventHandler both follow the discovered flag. Calling Monkey_Exciting without DiscoveredOn first
 * leaves the effects shut and lets the idle loop replace the pose.
 */
#include "stage/living/PirateMonkey.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/RandomHelpers.h"
#include "stage/living/EventObject.h"

namespace mb {
namespace {
const RegisterComponent<PirateMonkey> registration("PirateMonkey");
const WaitSeconds FirstWait{2}, BusyWait{1}, MotionWait{2}, AfterWait{1};
} // namespace

void PirateMonkey::Awake() {
    myAnim = Ref<Animator>(gameObject().GetComponentInChildren<Animator>(true));
    eventObject = Ref<EventObject>(gameObject().GetComponentInChildren<EventObject>(true));
    if (!eventObject) eventObject = Ref<EventObject>(gameObject().AddComponent<EventObject>());
    Ref<PirateMonkey> self(this);
    // The handlers hold a Ref and test it, so an event arriving after the monkey is gone does
    // nothing.
    eventObject->SetClickEvent([self] {
        if (self) self->ShowDiscoverEffect();
    });
    eventObject->SetAutoEvent([self] {
        if (self) self->ShowMusicEffect();
    });
}

void PirateMonkey::OnEnable() {
    if (started_) return;
    started_ = true;
    discovered = false;
    StartCoroutine(RandomMotion(Ref<PirateMonkey>(this)), "PirateMonkey.RandomMotion");
}

Routine PirateMonkey::RandomMotion(Ref<PirateMonkey> self) {
    co_await FirstWait;
    while (self) {
        if (self->discovered) {
            co_await BusyWait;
            continue;
        }
        // Even odds, and a pose may repeat; each holds for 2 + 1 = 3 seconds.
        self->SetMoveType(RandomHelpers::GetRandom(2) == 0 ? Noticing : Idle);
        co_await MotionWait;
        co_await AfterWait;
    }
}

void PirateMonkey::SetMoveType(int type) {
    if (myAnim) myAnim->SetInteger("moveType", type);
}

void PirateMonkey::DiscoveredOn() {
    // Cleared here so that each new discovery can show its effect once.
    showDiscoverEffect = false;
    discovered = true;
    SetMoveType(Noticing);
}

void PirateMonkey::Monkey_Exciting() {
    SetMoveType(Excited);
}

void PirateMonkey::DiscoveredOff() {
    discovered = false;
    SetMoveType(Idle);
}

void PirateMonkey::EventHandler(int index) {
    // The pose is read back from the animator. After DiscoveredOn "moveType" is 1 and events are
    // dropped; after Monkey_Exciting it is 2 and they pass. Then event 1 plays its effect the
    // first time only, while event 2 plays on each call.
    if (!discovered || !myAnim || myAnim->GetInteger("moveType") != Excited) return;
    if (index == MusicEvent) {
        if (pt_music) pt_music->Play();
    } else if (index == DiscoverEvent && !showDiscoverEffect) {
        showDiscoverEffect = true;
        if (pt_discover) pt_discover->Play();
    }
}

} // namespace mb
