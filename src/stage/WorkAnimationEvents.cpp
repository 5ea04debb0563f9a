/*
 * Turns the numbered events of a cat's work animation into progress: pieces shown, tools moved,
 * particles and sounds played, cycles counted and at last a delivery started. BindListener picks
 * the handlers by the asset index of the unit's current work and stores them in its animation
 * listener, so a unit whose work changes needs binding again. The handlers share two counters on
 * the Work: _etc1 for the steps within a cycle and _workCount for the finished cycles. CycleEnd
 * and DeliveryFirst hold _workCount against GetWorkCount and pass on to DeliverCoroutine, while
 * the grape and cook handlers settle their ending themselves.
 */
#include "stage/WorkAnimationEvents.h"

#include "cats/AnimKeys.h"
#include "cats/CatEquipment.h"
#include "cats/WorkPlaceInfo.h"
#include "economy/WorkTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/MotionHelpers.h"
#include "foundation/OrvetCoroutine.h"
#include "stage/Delivery.h"
#include "stage/ProduceWorkEvents.h"
#include "stage/Spawn.h"
#include "stage/living/KittyPlay.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mb {
namespace {

// ShowOnly with this index hides every piece.
constexpr int NoPiece = -1;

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

// How fast a tool glides between the place and the paw.
constexpr int ToolSpeed = 4;
// The pineapple turns a fifth of a round between cuts, and faster at the end.
constexpr float PineappleStep = -72, PineappleLastStep = -90, PineappleLastTurn = -450;
// PineappleTurns is a step of _etc1, not a number of turns made: steps 2 to 5 turn by fifths at
// the lower speed, step 6 makes the last turn at the higher one.
constexpr int PineappleTurns = 6, PineappleSpeed = 50, PineappleFastSpeed = 100;
constexpr float QuarterTurn = -90;
// Event values, not angles. They share one switch with 0, 1, 2 and -1, so a new value must differ
// from those as well.
constexpr int CutToolIn = 9, CutToolOut = -9, CutTurn = -8, CutLean = -6, CutLeanMore = -5, FruitTurn = 8;

// The spine's lean while working, by work index.
struct LeanRow {
    // Matched against the work's _assetIndex; a work without a row gets a zero angle, which Lean
    // takes as no lean at all.
    int index;
    // Euler angles before Lean multiplies them by its factor.
    Vec3 angle;
};
constexpr LeanRow LeanByWork[] = {
    {1, {0, -6, 0}},    {25, {0, -6, 0}},    {39, {0, -6, 0}},    {999, {0, -6, 0}},   {35, {0, -8, 0}},
    {4, {0, 0, -3.2f}}, {27, {0, 0, -3.2f}}, {55, {0, 0, -3.2f}}, {65, {0, 0, -3.2f}}, {51, {0, 0, -2.2f}}};
// The tomato cat looks round at random while it works.
constexpr int RestlessWork = 45;
constexpr float RestlessLeft = -18, RestlessRight = 13;

// These works have a special motion besides their ordinary events. 17 is also a cook and 35 also a
// cutting work, since the two handlers are chosen separately.
constexpr int CornWork = 9, PanWork = 17, ExtraParticleWork = 35;
// Works whose special motion is ExtractStart. Their ordinary handlers differ: 19 extracts, 31
// cuts, and 42, 57 and 59 go to ProduceWorkEvents.
constexpr std::array ExtractStartWorks = {19, 31, 42, 57, 59};
constexpr std::array SliceWorks = {4, 27, 51, 55, 65};
constexpr int StrawberryWork = 42, AppleWork = 57, RedbeanWork = 59;
// Index of the child of the work's place that carries the pan's particles.
constexpr int PanParticleChild = 1;

template <class List>
bool Has(const List& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

// Takes an empty reference as nothing to play, so callers can pass optional particles and failed
// component lookups unchecked.
void Play(const Ref<ParticleSystem>& particle) {
    if (particle) particle->Play();
}

// The values the cutting handlers share: the tool to the paw and back, and the spine's leans.
void ToolAndLean(const Unit& unit, const Work& work, int value) {
    // The cutting handlers send every value they don't know here, and one unknown here too is
    // ignored.
    switch (value) {
    case CutToolIn:
        WorkAnimationEvents::ToolToHand(unit, work);
        break;
    case CutToolOut:
        WorkAnimationEvents::ToolBack(work);
        break;
    case CutLean:
        WorkAnimationEvents::Lean(unit);
        break;
    case CutLeanMore:
        // The lean grows with the step: work 1 has -6 on y, so at _etc1 = 2 the factor is 3 and
        // the spine goes to -18.
        WorkAnimationEvents::Lean(unit, float(work._etc1 + 1));
        break;
    default:
        break;
    }
}

// The pineapple turns on the board between cuts, a fifth of a round each, and round once more at
// the end.
void TurnPineapple(const Work& work) {
    // Set on both paths that go on; steps below 2 and above PineappleTurns return before it is
    // read.
    float angle;
    if (work._etc1 < PineappleTurns) {
        if (work._etc1 < 2) return;
        // Equals -72 * (_etc1 - 1): step 2 gives -72, step 3 gives -144 and step 5 gives -288.
        angle = -PineappleStep - -PineappleStep * float(work._etc1);
    } else if (work._etc1 == PineappleTurns) {
        angle = PineappleLastTurn;
    } else {
        return;
    }
    Spawn* stage = Spawn::Instance();
    if (!stage) return;
    const int speed = work._etc1 >= PineappleTurns ? PineappleFastSpeed : PineappleSpeed;
    stage->StartCoroutine(MotionHelpers::TransformRotate(work._targetObj, math::Euler(0, angle, 0), speed),
                          "Spawn.TurnPineapple");
}

} // namespace

// Fills all the listener's callbacks in one go. The two work handlers may come out empty, when the
// unit has no work or its work has no such handler; the eye and rest handlers are set in any case.
void WorkAnimationEvents::BindListener(const std::shared_ptr<Unit>& unit) {
    if (!unit->_animListener) return;
    AnimationListener& listener = *unit->_animListener;
    listener.myUnit = unit;
    listener.onEvent = GetAnimationEvent(*unit);
    listener.onSpecialMotion = GetAnimationEvent_Special(*unit);
    listener.onEyeControl = &WorkAnimationEvents::EyeControl;
    // A kitten's house motions count towards its next outing.
    listener.onEvent_rest = unit->IsKitty() ? &KittyPlay::Impact_Kitty : &Delivery::Impact_Rest;
}

// Returns an empty handler for a missing work, a work without data or an index in none of the
// lists. A new work therefore makes no progress through these events until its index is added here
// or to a list.
WorkAnimationEvents::Handler WorkAnimationEvents::GetAnimationEvent(const Unit& unit) const {
    std::shared_ptr<Work> work = unit._work.lock();
    if (!work || !work->_data) return {};
    const int index = work->_data->_assetIndex;
    // No index stands in two of the groups tested here, so the order of the tests does not matter
    // now; an index added to two of them would get the first match.
    if (Has(CookWorks, index)) return &WorkAnimationEvents::Impact_Cook;
    if (Has(CutWorks, index)) return &WorkAnimationEvents::Impact_Cut;
    if (index == PineappleWork) return &WorkAnimationEvents::Impact_Pineapple;
    if (Has(ExtractWorks, index)) return &WorkAnimationEvents::Impact_Extract;
    if (index == HoneyWork) return &WorkAnimationEvents::Impact_Honey;
    if (Has(DefaultWorks, index)) return &WorkAnimationEvents::Impact_Default;
    if (index == GrapeWork) return &WorkAnimationEvents::Impact_Grape;
    if (Has(SliceWorks, index)) return &ProduceWorkEvents::Impact_Slice;
    if (index == CornWork) return &ProduceWorkEvents::Impact_Rolling;
    if (index == StrawberryWork) return &ProduceWorkEvents::Impact_Strawberry;
    if (index == AppleWork) return &ProduceWorkEvents::Impact_Apple;
    if (index == RedbeanWork) return &ProduceWorkEvents::Impact_Redbean;
    return {};
}

// Chosen apart from GetAnimationEvent, so one work can have both: corn rolls through
// Impact_Rolling and RollingCorn, while 40 has an ordinary handler but no special one.
WorkAnimationEvents::Handler WorkAnimationEvents::GetAnimationEvent_Special(const Unit& unit) const {
    std::shared_ptr<Work> work = unit._work.lock();
    if (!work || !work->_data) return {};
    const int index = work->_data->_assetIndex;
    if (index == CornWork) return &ProduceWorkEvents::RollingCorn;
    if (index == PanWork) return &WorkAnimationEvents::PutUpPan;
    if (index == ExtraParticleWork) return &WorkAnimationEvents::PlayExtraParticle;
    if (Has(ExtractStartWorks, index)) return &WorkAnimationEvents::ExtractStart;
    return {};
}

// True only for a living work with data that is not stored away, on a cat that is not finishing.
// Handlers that pass it lock _work again and use the result without a null check, so the first two
// tests must stay. A false result drops the whole event, the -1 reset included.
bool WorkAnimationEvents::Guarded(const Unit& unit) {
    std::shared_ptr<Work> work = unit._work.lock();
    return work && work->_data && !work->_data->isStoredAtFacilityStorage() && !unit._workingFinish;
}

// The kitten house is recognised by type before any index is looked at, so its two cycles win over
// a table row. Work 13 gives 6 from the table, and an unlisted work gives 4.
int WorkAnimationEvents::GetWorkCount(const Work& work) {
    if (work.Type() == WorkType::KittyHouse) return KittyWorkCycles;
    if (work.Index() == HoneyWork) return HoneyCycles;
    for (auto [index, cycles] : CyclesByWork)
        if (index == work.Index()) return cycles;
    return DefaultCycles;
}

// Called when a cycle is complete. The count is tested before it is raised, so the delivery comes
// on the call after the last counted cycle: with 4 cycles, calls one to four raise _workCount to 4
// and fire the finish trigger, and the fifth resets it and delivers without the trigger.
void WorkAnimationEvents::CycleEnd(const std::shared_ptr<Unit>& unit, Work& work) {
    if (work._workCount < GetWorkCount(work)) {
        ++work._workCount;
        if (unit->_anim) unit->_anim->SetTrigger(Hash::animKey_finish);
        return;
    }
    work._workCount = 0;
    DeliverCoroutine(unit);
}

// Called on every impact, before the handler knows of a finished cycle. A full count delivers at
// once, whatever ends says; otherwise the impact counts only if ends is true. Work 40 has 3
// cycles, so presses one to three count and the fourth delivers.
void WorkAnimationEvents::DeliveryFirst(const std::shared_ptr<Unit>& unit, Work& work, bool ends) {
    if (work._workCount >= GetWorkCount(work)) {
        work._workCount = 0;
        DeliverCoroutine(unit);
        return;
    }
    if (!ends) return;
    ++work._workCount;
    if (unit->_anim) unit->_anim->SetTrigger(Hash::animKey_finish);
}

// The running coroutine is stopped before its handle is overwritten; in the other order the old
// one could no longer be reached and would go on beside the delivery.
void WorkAnimationEvents::DeliverCoroutine(const std::shared_ptr<Unit>& unit) {
    OrvetCoroutine::Stop(unit->_moveCoroutine);
    unit->_moveCoroutine = OrvetCoroutine::Start(Delivery::Deliver(unit), "Spawn__Deliver");
}

// An index outside the children hides them all, which NoPiece and the extra step of work 45 rely
// on.
void WorkAnimationEvents::ShowOnly(GameObject& parent, int index) {
    for (int i = 0; i < parent.childCount(); ++i)
        parent.GetChild(i)->SetActive(i == index);
}

// Puts back what a cutting cycle changed: the step, the visible piece, the spine and the eyes.
// _workCount is kept, so cycles already counted still go towards the delivery.
void WorkAnimationEvents::FinishCutting(const std::shared_ptr<Unit>& unit, Work& work, GameObject& fruit) {
    work._etc1 = 0;
    ShowOnly(fruit, NoPiece);
    Straighten(*unit);
    EyeControl(unit, 0);
}

// The event's value is not read: each event plays the effects and starts a serving of its own. The
// child counts are tested first, so a target with fewer children just shows fewer effects.
void WorkAnimationEvents::Impact_Cook(const std::shared_ptr<Unit>& unit, int value) {
    // Cooks never leave their pot, so this handler has no guard.
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work) return;
    if (GameObject* target = work->_targetObj.TryGet()) {
        // The flame under the pot and the steam from the spoon.
        if (target->childCount() > 1 && target->GetChild(1)->childCount() > 0)
            Play(Ref<ParticleSystem>(target->GetChild(1)->GetChild(0)->GetComponent<ParticleSystem>()));
        if (target->childCount() > 2) ShowFoodParticle(target->GetChild(2)->GetComponent<ParticleSystem>());
    }
    if (Spawn* stage = Spawn::Instance()) stage->StartCoroutine(CookServe(unit, work), "Spawn.CookServe");
}

// Both pointers are taken by value, so the coroutine keeps the unit and the work alive through its
// waits.
Routine WorkAnimationEvents::CookServe(std::shared_ptr<Unit> unit, std::shared_ptr<Work> work) {
    co_await CookSettle;
    // Lets the cat work again before the dish is served; until then PutUpPan skips its event if
    // the flag was set.
    unit->_workingFinish = false;
    Play(work->_particle);
    co_await CookServeDelay;
    // The dish the rules priced when the cycle ended joins the shelf now, as the cat tastes it.
    if (work->_action) {
        // Moved out and cleared before the call, so that a second serving finds nothing to run and
        // an action that stores a new one does not lose it. The explicit nullptr is needed because
        // a moved-from function need not be empty.
        std::function<void()> action = std::move(work->_action);
        work->_action = nullptr;
        action();
    }
}

// Here _etc1 is the index of the piece shown. Value 0 is a visible cut, 1 shows the whole fruit
// again, 2 advances without showing anything, and -1 clears up at the end.
void WorkAnimationEvents::Impact_Cut(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    // Without children the piece count could be zero, and the remainder taken below would divide
    // by zero.
    if (!work->_targetObj || work->_targetObj->childCount() == 0) return;
    GameObject& target = *work->_targetObj;
    // With 3 children work 45 counts 4 pieces: at step 3 no child matches, so the target looks
    // empty as the cycle ends.
    const int pieces = target.childCount() + (work->Index() == ExtraPieceWork ? 1 : 0);
    switch (value) {
    case 0:
        // Wraps round after the last piece: with 4 pieces the steps run 1, 2, 3, 0, and the cycle
        // ends at 3. A single piece stays at 0 and ends a cycle with each cut.
        work->_etc1 = (work->_etc1 + 1) % pieces;
        ShowOnly(target, work->_etc1);
        if (work->_etc1 >= pieces - 1) CycleEnd(unit, *work);
        Play(work->_particle);
        PlaySound(*work);
        break;
    case 1:
        // Changes only what is seen; _etc1 keeps its step until a cut or the -1 event changes it.
        ShowOnly(target, 0);
        target.SetLocalRotation(Quat(1, 0, 0, 0));
        unit->_behavior = 0;
        break;
    case 2:
        work->_etc1 = (work->_etc1 + 1) % pieces;
        if (work->_etc1 >= pieces - 1) CycleEnd(unit, *work);
        break;
    case CutTurn:
        // A quarter turn for each step, set at once and not animated: step 2 gives -180.
        target.SetLocalRotation(math::Euler(0, QuarterTurn * float(work->_etc1), 0));
        break;
    case -1:
        FinishCutting(unit, *work, target);
        break;
    default:
        ToolAndLean(*unit, *work, value);
        break;
    }
}

// Steps through the pieces like Impact_Cut, but adds the gliding turn of TurnPineapple and has its
// own rotation for each step. Of the shared values only the tool moves have an effect, as work 49
// has no row in LeanByWork.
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
        PlaySound(*work);
        break;
    case 1:
        ShowOnly(target, 0);
        target.SetLocalRotation(math::Euler(0, QuarterTurn, 0));
        unit->_behavior = 0;
        break;
    case FruitTurn:
        TurnPineapple(*work);
        break;
    case CutTurn: {
        // Steps count from 1 and start a quarter turn round, matching value 1: step 3 gives 2 *
        // -72 - 90 = -234, while step 6 uses the larger step and gives 5 * -90 - 90 = -540.
        const float step = work->_etc1 < PineappleTurns ? PineappleStep : PineappleLastStep;
        target.SetLocalRotation(math::Euler(0, float(work->_etc1 - 1) * step + QuarterTurn, 0));
        break;
    }
    case -1:
        FinishCutting(unit, *work, target);
        break;
    default:
        ToolAndLean(*unit, *work, value);
        break;
    }
}

// Unlike the cutting handlers it works on without a target: presses still count and only the
// display is left out.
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
        PlaySound(*work);
        // Child 0 is the state before the press and child 1 the state after it; value 1 swaps them
        // back for the next press.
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

// _etc1 counts the dips since the last -1 event. From the second dip on the test is true without
// drawing a random number, so each such dip ends a cycle.
void WorkAnimationEvents::Impact_Honey(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    if (value == 0) {
        ++work->_etc1;
        // The second dip always fills the jar; the first does half the time.
        DeliveryFirst(unit, *work, work->_etc1 > 1 || Random::Range(0, 2) == 0);
        Play(work->_particle);
        ReplaySpot(*work);
    } else if (value == -1) {
        work->_etc1 = 0;
    }
}

// Value 0 is an impact, 1 starts the count afresh, and 2 only plays the tool's particles. The
// count goes back to zero on value 1 alone, not when a cycle ends.
void WorkAnimationEvents::Impact_Default(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    switch (value) {
    case 0:
        ++work->_etc1;
        // The comparison is strict, so an ordinary work ends its cycle on the sixth impact and the
        // sesame mortar on the ninth. Each further impact before value 1 ends another.
        DeliveryFirst(unit, *work,
                      work->_etc1 > (work->Index() == SesameWork ? SesameImpacts : DefaultImpacts));
        Play(work->_particle);
        Play(work->_extra_Particle);
        PlaySound(*work);
        break;
    case 1:
        work->_etc1 = 0;
        if (GameObject* target = work->_targetObj.TryGet(); target && target->childCount() > 0)
            Play(Ref<ParticleSystem>(target->GetChild(0)->GetComponent<ParticleSystem>()));
        break;
    case 2:
        if (GameObject* tool = work->_info ? work->_info->tool.TryGet() : nullptr;
            tool && tool->childCount() > 0)
            Play(Ref<ParticleSystem>(tool->GetChild(0)->GetComponent<ParticleSystem>()));
        break;
    default:
        break;
    }
}

// Does its own counting instead of using CycleEnd, because a full count must not start the
// delivery while the cat is still in the vat. Value 2 is the step in, -1 the step out.
void WorkAnimationEvents::Impact_Grape(const std::shared_ptr<Unit>& unit, int value) {
    if (!Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    GameObject* target = work->_targetObj.TryGet();
    switch (value) {
    case 0:
        // Treads count cycles; the delivery waits for the cat to step out of the vat.
        if (++work->_etc1 > GrapeTreads) {
            // Reached first on the third tread, and again on each later one until -1 resets _etc1,
            // so _workCount may pass the required number.
            ++work->_workCount;
            if (unit->_anim) unit->_anim->SetTrigger(Hash::animKey_finish);
        }
        Play(work->_particle);
        PlaySound(*work);
        if (target) target->SetActive(false);
        break;
    case 1:
        if (target) target->SetActive(true);
        break;
    case 2:
        // The cat climbs into the vat: its shadow stays outside.
        if (GameObject* shadow = unit->_shadow.TryGet()) shadow->SetActive(false);
        EyeControl(unit, 2);
        break;
    case 3:
        if (target) target->SetActive(false);
        break;
    case -1:
        work->_etc1 = 0;
        // Tested with >= because the count may have gone beyond the 3 cycles of this work.
        if (work->_workCount >= GetWorkCount(*work)) {
            work->_workCount = 0;
            DeliverCoroutine(unit);
        }
        // Done whether or not a delivery starts, to undo the hidden shadow and the eyes of value
        // 2.
        if (GameObject* shadow = unit->_shadow.TryGet()) shadow->SetActive(true);
        EyeControl(unit, 0);
        break;
    default:
        break;
    }
}

// Keeps _behavior and the eyes shown on the same index; set both through here so that they don't
// drift apart.
void WorkAnimationEvents::EyeControl(const std::shared_ptr<Unit>& unit, int index) {
    unit->_behavior = index;
    CatEquipment::ShowEyes(*unit, index);
}

// Makes its own checks instead of calling Guarded: a pan put up for a stored work still plays its
// clip and particles.
void WorkAnimationEvents::PutUpPan(const std::shared_ptr<Unit>& unit, int) {
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work || !work->_data || unit->_workingFinish) return;
    if (work->_info && work->_info->spotObj)
        if (auto* clip = work->_info->spotObj->GetComponent<ClipPlayer>()) clip->Play();
    GameObject* place = work->_place.TryGet();
    if (!place || place->childCount() <= PanParticleChild) return;
    if (auto* particle = place->GetChild(PanParticleChild)->GetComponent<ParticleSystem>()) {
        // Cleared as well as stopped, so that particles of the previous round don't remain when it
        // starts again.
        particle->Stop();
        particle->Clear();
        particle->Play();
    }
}

// Looks the particles up by name at any depth under the place, so renaming that object silently
// turns the effect off.
void WorkAnimationEvents::PlayExtraParticle(const std::shared_ptr<Unit>& unit, int) {
    std::shared_ptr<Work> work = unit->_work.lock();
    if (!work || !work->_data || work->_data->isStoredAtFacilityStorage()) return;
    if (GameObject* place = work->_place.TryGet())
        if (GameObject* extra = place->FindDeep("pt_extra"))
            Play(Ref<ParticleSystem>(extra->GetComponent<ParticleSystem>()));
}

// The eyes change even if the work is gone; only the spot's clip needs a work.
void WorkAnimationEvents::ExtractStart(const std::shared_ptr<Unit>& unit, int) {
    if (unit->_workingFinish) return;
    EyeControl(unit, 1);
    if (std::shared_ptr<Work> work = unit->_work.lock()) ReplaySpot(*work);
}

void WorkAnimationEvents::PlaySound(const Work& work) {
    AudioSource* audio = work._audio.TryGet();
    // A looping source is left alone, so impacts sound only through one-shot sources that are
    // enabled.
    if (audio && audio->enabled() && !audio->loop) audio->Play();
}

void WorkAnimationEvents::ShowFoodParticle(ParticleSystem* particle) {
    if (!particle) return;
    particle->Stop();
    particle->Play();
}

// Everything needed is checked before the tool is touched, so it is not left under the paw without
// its glide.
void WorkAnimationEvents::ToolToHand(const Unit& unit, const Work& work) {
    GameObject* tool = work._info ? work._info->tool.TryGet() : nullptr;
    GameObject* hand = unit._rightHand.TryGet();
    Spawn* stage = Spawn::Instance();
    if (!tool || !hand || !stage) return;
    // Comes before the glide, whose target of zero offset and no turn means the paw only once the
    // tool hangs under it.
    tool->SetParent(hand);
    stage->StartCoroutine(
        MotionHelpers::TransformTarget(work._info->tool, Vec3(0), Quat(1, 0, 0, 0), ToolSpeed),
        "Spawn.ToolToHand");
}

// The reverse of ToolToHand: the tool returns to its stored parent first, then glides to the
// position and rotation kept in _info.
void WorkAnimationEvents::ToolBack(const Work& work) {
    GameObject* tool = work._info ? work._info->tool.TryGet() : nullptr;
    Spawn* stage = Spawn::Instance();
    if (!tool || !stage) return;
    tool->SetParent(work._info->toolParent.TryGet());
    stage->StartCoroutine(
        MotionHelpers::TransformTarget(work._info->tool, work._info->toolPos, work._info->toolRot, ToolSpeed),
        "Spawn.ToolBack");
}

// Work 45 draws a new angle between -18 and 13 on each call, so two calls for the same cat give
// different results.
Vec3 WorkAnimationEvents::GetRotationAngle(const Unit& unit) {
    std::shared_ptr<Work> work = unit._work.lock();
    if (!work || !work->_data) return Vec3(0);
    const int index = work->_data->_assetIndex;
    if (index == RestlessWork) return Vec3(0, Random::Range(RestlessLeft, RestlessRight), 0);
    for (const LeanRow& row : LeanByWork)
        if (row.index == index) return row.angle;
    return Vec3(0);
}

void WorkAnimationEvents::Lean(const Unit& unit, float factor) {
    // Taken once, so that the angle tested is also the one set for the work with random angles.
    const Vec3 angle = GetRotationAngle(unit);
    // A zero angle leaves the listener's present lean as it is; going back upright is left to
    // Straighten.
    if (angle == Vec3(0) || !unit._animListener) return;
    unit._animListener->SetAngle(angle * factor);
}

void WorkAnimationEvents::Straighten(const Unit& unit) {
    if (unit._animListener) unit._animListener->SetAngle(Vec3(0));
}

void WorkAnimationEvents::ReplaySpot(const Work& work) {
    if (!work._info || !work._info->spotObj) return;
    if (auto* clip = work._info->spotObj->GetComponent<ClipPlayer>()) {
        // Stopped first so that the clip starts over even if the last impact's run has not ended.
        clip->Stop();
        clip->Play();
    }
}

} // namespace mb
