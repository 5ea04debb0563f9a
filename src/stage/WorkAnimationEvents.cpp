#include "stage/WorkAnimationEvents.h"

#include "cats/CatEquipment.h"
#include "economy/WorkTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/OrvetCoroutine.h"
#include "stage/Delivery.h"
#include "stage/Spawn.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mb {
namespace {

// ShowOnly with this index hides every piece.
constexpr int NoPiece = -1;

constexpr const char* FinishTrigger = "finish";
constexpr int KittyWorkCycles = 2;
constexpr int DefaultCycles = 4;
// A cook's taste: the pot settles a second, then the dish is served half a second later.
const WaitSeconds CookSettle{1};
const WaitSeconds CookServeDelay{0.5f};

// Cycles before a delivery, by work index; every other work does four.
const std::array<std::pair<int, int>, 18> CyclesByWork = {{{49, 2},
                                                           {1, 3},
                                                           {25, 3},
                                                           {37, 3},
                                                           {39, 3},
                                                           {40, 3},
                                                           {53, 3},
                                                           {59, 3},
                                                           {999, 3},
                                                           {4, 5},
                                                           {27, 5},
                                                           {35, 5},
                                                           {45, 5},
                                                           {51, 5},
                                                           {55, 5},
                                                           {65, 5},
                                                           {13, 6},
                                                           {19, 8}}};
constexpr int HoneyWork = 21, HoneyCycles = 10;

// The works whose cats cut their produce in pieces, and the cooks.
constexpr std::array CutWorks = {1, 13, 16, 25, 29, 31, 35, 39, 45, 61, 63, 999};
constexpr std::array CookWorks = {0, 7, 17};
// The works whose cats press, pound or gather, each impact counted towards the cycle.
constexpr std::array ExtractWorks = {19, 33, 40};
constexpr std::array DefaultWorks = {23, 47, 53};
constexpr int GrapeWork = 37, PineappleWork = 49;
// Impacts before a pounding cycle may end; the sesame mortar takes longer.
constexpr int DefaultImpacts = 5, SesameWork = 53, SesameImpacts = 8;
// The grape vat's cycle ends after this many treads.
constexpr int GrapeTreads = 2;
// The work whose target object counts one more piece than it shows.
constexpr int ExtraPieceWork = 45;

template <class List>
bool Has(const List& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

void Play(const Ref<ParticleSystem>& particle) {
    if (particle) particle->Play();
}

} // namespace

void WorkAnimationEvents::BindListener(const std::shared_ptr<Unit>& unit) {
    if (!unit->_animListener) return;
    AnimationListener& listener = *unit->_animListener;
    listener.myUnit = unit;
    listener.onEvent = GetAnimationEvent(*unit);
    listener.onEyeControl = &WorkAnimationEvents::EyeControl;
    listener.onEvent_rest = &Delivery::Impact_Rest;
}

WorkAnimationEvents::Handler WorkAnimationEvents::GetAnimationEvent(const Unit& unit) const {
    std::shared_ptr<Work> work = unit._work.lock();
    if (!work || !work->_data) return {};
    const int index = work->_data->_assetIndex;
    if (Has(CookWorks, index)) return &WorkAnimationEvents::Impact_Cook;
    if (Has(CutWorks, index)) return &WorkAnimationEvents::Impact_Cut;
    if (index == PineappleWork) return &WorkAnimationEvents::Impact_Pineapple;
    if (Has(ExtractWorks, index)) return &WorkAnimationEvents::Impact_Extract;
    if (index == HoneyWork) return &WorkAnimationEvents::Impact_Honey;
    if (Has(DefaultWorks, index)) return &WorkAnimationEvents::Impact_Default;
    if (index == GrapeWork) return &WorkAnimationEvents::Impact_Grape;
    // PENDING(EveryWorkPlace): the slicing, corn, strawberry, apple and red-bean handlers.
    return {};
}

bool WorkAnimationEvents::Guarded(const Unit& unit) {
    std::shared_ptr<Work> work = unit._work.lock();
    return work && work->_data && !work->_data->isStoredAtFacilityStorage() && !unit._workingFinish;
}

int WorkAnimationEvents::GetWorkCount(const Work& work) {
    if (work.Type() == WorkType::KittyHouse) return KittyWorkCycles;
    if (work.Index() == HoneyWork) return HoneyCycles;
    for (auto [index, cycles] : CyclesByWork)
        if (index == work.Index()) return cycles;
    return DefaultCycles;
}

void WorkAnimationEvents::CycleEnd(const std::shared_ptr<Unit>& unit, Work& work) {
    if (work._workCount < GetWorkCount(work)) {
        ++work._workCount;
        if (unit->_anim) unit->_anim->SetTrigger(FinishTrigger);
        return;
    }
    work._workCount = 0;
    DeliverCoroutine(unit);
}

void WorkAnimationEvents::DeliveryFirst(const std::shared_ptr<Unit>& unit, Work& work, bool ends) {
    if (work._workCount >= GetWorkCount(work)) {
        work._workCount = 0;
        DeliverCoroutine(unit);
        return;
    }
    if (!ends) return;
    ++work._workCount;
    if (unit->_anim) unit->_anim->SetTrigger(FinishTrigger);
}

void WorkAnimationEvents::DeliverCoroutine(const std::shared_ptr<Unit>& unit) {
    OrvetCoroutine::Stop(unit->_moveCoroutine);
    unit->_moveCoroutine = OrvetCoroutine::Start(Delivery::Deliver(unit), "Spawn__Deliver");
}

void WorkAnimationEvents::ShowOnly(GameObject& parent, int index) {
    for (int i = 0; i < parent.childCount(); ++i)
        parent.GetChild(i)->SetActive(i == index);
}

void WorkAnimationEvents::Impact_Cook(const std::shared_ptr<Unit>& unit, int value) {
    // Cooks never leave their pot, so this handler has no guard.
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work) return;
    // PENDING(EveryWorkPlace): the flame and spoon particles under the pot's target object.
    if (Spawn* stage = Spawn::Instance()) stage->StartCoroutine(CookServe(unit, work), "Spawn.CookServe");
}

Routine WorkAnimationEvents::CookServe(std::shared_ptr<Unit> unit, std::shared_ptr<Work> work) {
    co_await CookSettle;
    unit->_workingFinish = false;
    Play(work->_particle);
    co_await CookServeDelay;
    // The dish the rules priced when the cycle ended joins the shelf now, as the cat tastes it.
    if (work->_action) {
        std::function<void()> action = std::move(work->_action);
        work->_action = nullptr;
        action();
    }
}

void WorkAnimationEvents::Impact_Cut(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work->_targetObj || work->_targetObj->childCount() == 0) return;
    GameObject& target = *work->_targetObj;
    const int pieces = target.childCount() + (work->Index() == ExtraPieceWork ? 1 : 0);
    switch (value) {
    case 0:
        work->_etc1 = (work->_etc1 + 1) % pieces;
        ShowOnly(target, work->_etc1);
        if (work->_etc1 >= pieces - 1) CycleEnd(unit, *work);
        Play(work->_particle);
        // PENDING(Sound): the place's chopping sound.
        break;
    case 1:
        ShowOnly(target, 0);
        target.SetLocalRotation(Quat(1, 0, 0, 0));
        unit->_behavior = 0;
        break;
    case 2:
        work->_etc1 = (work->_etc1 + 1) % pieces;
        if (work->_etc1 >= pieces - 1) CycleEnd(unit, *work);
        break;
    case -1:
        work->_etc1 = 0;
        ShowOnly(target, NoPiece);
        EyeControl(unit, 0);
        break;
    default:
        // PENDING(EveryWorkPlace): tool to hand and back (9, -9), turns and leans (-8, -6, -5).
        break;
    }
}

void WorkAnimationEvents::Impact_Pineapple(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work->_targetObj || work->_targetObj->childCount() == 0) return;
    GameObject& target = *work->_targetObj;
    const int pieces = target.childCount();
    switch (value) {
    case 0:
        work->_etc1 = (work->_etc1 + 1) % pieces;
        ShowOnly(target, work->_etc1);
        if (work->_etc1 >= pieces - 1) CycleEnd(unit, *work);
        // The first cuts take off the crown and the skin; the rest are slices.
        Play(work->_etc1 < 2 ? work->_extra_Particle : work->_particle);
        break;
    case 1:
        ShowOnly(target, 0);
        unit->_behavior = 0;
        break;
    case -1:
        work->_etc1 = 0;
        ShowOnly(target, NoPiece);
        EyeControl(unit, 0);
        break;
    default:
        // PENDING(EveryWorkPlace): the fruit's turns (8, -8), tool to hand and back (9, -9).
        break;
    }
}

void WorkAnimationEvents::Impact_Extract(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    GameObject* target = work->_targetObj.TryGet();
    switch (value) {
    case 0:
        // Every press ends a cycle.
        DeliveryFirst(unit, *work, true);
        ++work->_etc1;
        Play(work->_particle);
        if (target && target->childCount() > 1) {
            target->GetChild(0)->SetActive(false);
            target->GetChild(1)->SetActive(true);
        }
        break;
    case 1:
        if (!target) break;
        target->SetActive(true);
        if (target->childCount() > 1) {
            target->GetChild(0)->SetActive(true);
            target->GetChild(1)->SetActive(false);
        }
        break;
    case -1:
        work->_etc1 = 0;
        if (target) target->SetActive(false);
        break;
    default:
        break;
    }
}

void WorkAnimationEvents::Impact_Honey(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    if (value == 0) {
        ++work->_etc1;
        // The second dip always fills the jar; the first does half the time.
        DeliveryFirst(unit, *work, work->_etc1 > 1 || Random::Range(0, 2) == 0);
        Play(work->_particle);
    } else if (value == -1) {
        work->_etc1 = 0;
    }
}

void WorkAnimationEvents::Impact_Default(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    switch (value) {
    case 0:
        ++work->_etc1;
        DeliveryFirst(unit, *work,
                      work->_etc1 > (work->Index() == SesameWork ? SesameImpacts : DefaultImpacts));
        Play(work->_particle);
        Play(work->_extra_Particle);
        break;
    case 1:
        work->_etc1 = 0;
        if (GameObject* target = work->_targetObj.TryGet(); target && target->childCount() > 0)
            Play(Ref<ParticleSystem>(target->GetChild(0)->GetComponent<ParticleSystem>()));
        break;
    default:
        break;
    }
}

void WorkAnimationEvents::Impact_Grape(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    GameObject* target = work->_targetObj.TryGet();
    switch (value) {
    case 0:
        // Treads count cycles; the delivery waits for the cat to step out of the vat.
        if (++work->_etc1 > GrapeTreads) {
            ++work->_workCount;
            if (unit->_anim) unit->_anim->SetTrigger(FinishTrigger);
        }
        Play(work->_particle);
        if (target) target->SetActive(false);
        break;
    case 1:
        if (target) target->SetActive(true);
        break;
    case 2:
        EyeControl(unit, 2);
        break;
    case 3:
        if (target) target->SetActive(false);
        break;
    case -1:
        work->_etc1 = 0;
        if (work->_workCount >= GetWorkCount(*work)) {
            work->_workCount = 0;
            DeliverCoroutine(unit);
        }
        EyeControl(unit, 0);
        break;
    default:
        break;
    }
}

void WorkAnimationEvents::EyeControl(const std::shared_ptr<Unit>& unit, int index) {
    unit->_behavior = index;
    CatEquipment::ShowEyes(*unit, index);
}

} // namespace mb
