/*
 * Turns the numbered events of a working cat's animation clips into what its produce shows: pieces
 * switched on and off, a cut moving through a material, particles, sounds and the end of a cycle.
 * The step within a cycle lives in the work's _etc1, which event -1 sets back to zero, while
 * _workCount counts cycles towards a delivery. The slicing tables and the corn roller share one
 * coroutine, run by the Spawn stage and kept in the work's _coroutine, so that a new cut or a
 * reset can first stop the one before.
 */
#include "stage/ProduceWorkEvents.h"

#include "cats/AnimKeys.h"
#include "cats/WorkPlaceInfo.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "stage/Spawn.h"
#include "stage/WorkAnimationEvents.h"

namespace mb {
namespace {

using Events = WorkAnimationEvents;

constexpr const char* SliceProperty = "_SliceAmount";
// No child has this index, so ShowOnly given it leaves no piece showing.
constexpr int NoPiece = -1;

// A slicing table's vegetable: thirteen slices (the carrot's twelve), each lowering the cut.
constexpr int SliceSteps = 13, ShortSliceWork = 55, ShortSliceSteps = 12;
// One step lowers the cut by .02 at .05 a second, about .4 seconds once the wait is over; step 1
// runs from .12 to .10.
constexpr float SliceStart = .14f, SliceReduce = .02f, SliceSpeed = .05f;
constexpr float SliceLeanShare = .15f;
// Kept at namespace scope because the slicing coroutine holds only its address and reads it after
// StartSlice has handed it over.
const WaitSeconds SliceWait{.2f};

// The corn cob: six turns of the roller, a row of kernels each.
constexpr int CornSteps = 6;
constexpr float CornStart = .35f, CornReduce = .07f, CornSpeed = .05f;
const Vec3 CornParticleAt{-.2f, .16f, .24f};
constexpr float CornParticleStep = .06f;

// The red-bean pot: the ladle's fifth stir ends a cycle; the spot animation restarts on the first four.
constexpr int RedbeanStirs = 5, RedbeanLastStir = 4;
constexpr int AppleWholeChild = 0, AppleHalvesChild = 1;
const Quat AppleTurn = math::Euler(0, -90, 0);

constexpr int ToolIn = 9, ToolOut = -9;

void Play(const Ref<ParticleSystem>& particle) {
    if (particle) particle->Play();
}

void PlayChildParticle(GameObject* object, int child) {
    if (!object || object->childCount() <= child) return;
    if (auto* particle = object->GetChild(child)->GetComponent<ParticleSystem>()) particle->Play();
}

void ShowAll(GameObject& parent, bool shown) {
    for (int i = 0; i < parent.childCount(); ++i)
        parent.GetChild(i)->SetActive(shown);
}

// The next cycle, or the delivery once enough are done, tested at the end of the cycle.
void CycleOrDeliver(const std::shared_ptr<Unit>& unit, Work& work) {
    // With a work count of 2, the first two calls raise _workCount to 1 and 2 and trigger another
    // cycle; the third finds 2 and delivers, after setting the count back to zero for the next
    // round.
    if (work._workCount < Events::GetWorkCount(work)) {
        ++work._workCount;
        if (unit->_anim) unit->_anim->SetTrigger(Hash::animKey_finish);
        return;
    }
    Events::EyeControl(unit, 0);
    work._workCount = 0;
    Events::DeliverCoroutine(unit);
}

void StartSlice(Work& work, const WaitSeconds* wait, float start, float reduce, float speed) {
    Spawn* stage = Spawn::Instance();
    std::shared_ptr<Material> material = ProduceWorkEvents::SliceMaterial(work);
    if (!stage || !material) return;
    // Two running cuts would both write the same material property, so the earlier one ends before
    // its handle is overwritten.
    stage->StopCoroutine(work._coroutine);
    work._coroutine = stage->StartCoroutine(
        ProduceWorkEvents::CornSliceCoroutine(material, wait, work._etc1, start, reduce, speed),
        "Spawn.Slice");
}

void ResetSlice(Work& work, float value) {
    // The cut must stop before the value is restored, or its next frame would write the lowered
    // amount over it.
    if (Spawn* stage = Spawn::Instance()) stage->StopCoroutine(work._coroutine);
    if (std::shared_ptr<Material> material = ProduceWorkEvents::SliceMaterial(work))
        material->SetFloat(SliceProperty, value);
    if (GameObject* target = work._targetObj.TryGet()) target->SetActive(true);
}

} // namespace

std::shared_ptr<Material> ProduceWorkEvents::SliceMaterial(const Work& work) {
    GameObject* target = work._targetObj.TryGet();
    if (!target || target->childCount() == 0) return nullptr;
    // The search takes in inactive objects, since ResetSlice asks for the material while event -1
    // may still have the target hidden.
    auto* renderer = target->GetChild(0)->GetComponentInChildren<MeshRenderer>(true);
    if (!renderer) return nullptr;
    // The piece gets its own material, so that the cut shows on this place alone.
    renderer->material();
    return renderer->sharedMaterial();
}

// The starting amount is worked out from the step, not read from the material, so a cut stopped
// halfway doesn't shift the ones after it. The material is passed as a shared pointer by value and
// stays alive across the waits.
Routine ProduceWorkEvents::CornSliceCoroutine(std::shared_ptr<Material> mat, const WaitSeconds* wait,
                                              int step, float startValue, float reduceFactor,
                                              float speedValue) {
    float amount = startValue - reduceFactor * float(step);
    const float target = amount - reduceFactor;
    if (wait)
        co_await *wait;
    else
        co_await WaitFrame{};
    // MoveTowards stops exactly at the target, which ends the loop; the last value written is the
    // target itself, however long the frame was.
    while (amount > target) {
        amount = math::MoveTowards(amount, target, speedValue * Time::deltaTime());
        mat->SetFloat(SliceProperty, amount);
        co_await WaitFrame{};
    }
}

void ProduceWorkEvents::Impact_Slice(const std::shared_ptr<Unit>& unit, int value) {
    if (!Events::Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    GameObject* target = work->_targetObj.TryGet();
    if (!target) return;
    const int steps = work->Index() == ShortSliceWork ? ShortSliceSteps : SliceSteps;
    switch (value) {
    case 0:
        work->_etc1 = (work->_etc1 + 1) % steps;
        // Counting from zero with 13 steps, events 1 to 11 each make a cut and the twelfth reaches
        // 12, which ends the cycle with no cut, particle or sound. One more event would wrap the
        // step to 0.
        if (work->_etc1 >= steps - 1) {
            Events::CycleEnd(unit, *work);
            break;
        }
        StartSlice(*work, &SliceWait, SliceStart, SliceReduce, SliceSpeed);
        if (ParticleSystem* particle = work->_particle.TryGet()) {
            // The particle sits at the height where this step's cut begins, the same sum the
            // coroutine starts from: .12 along the target's up axis at step 1, .10 at step 2.
            particle->gameObject().SetPosition(
                target->position() + target->up() * (SliceStart - SliceReduce * float(work->_etc1)));
            particle->Play();
        }
        Events::PlaySound(*work);
        break;
    case 1:
        ResetSlice(*work, SliceStart);
        break;
    case -5:
        // With 13 steps the middle is 1.95, so the lean is -.95 at step 1 and .05 at step 2, then
        // grows by one a step.
        Events::Lean(*unit, float(work->_etc1) - SliceLeanShare * float(steps));
        break;
    case -1:
        work->_etc1 = 0;
        target->SetActive(false);
        Events::Straighten(*unit);
        break;
    default:
        break;
    }
}

// Only counts the turns and resets the cob; the cutting itself is started by RollingCorn, which
// reads the same _etc1 without advancing it.
void ProduceWorkEvents::Impact_Rolling(const std::shared_ptr<Unit>& unit, int value) {
    if (!Events::Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    GameObject* target = work->_targetObj.TryGet();
    if (!target) return;
    switch (value) {
    case 0:
        work->_etc1 = (work->_etc1 + 1) % CornSteps;
        if (work->_etc1 == CornSteps - 1) Events::CycleEnd(unit, *work);
        break;
    case 1:
        ResetSlice(*work, CornStart);
        break;
    case -1:
        work->_etc1 = 0;
        target->SetActive(false);
        break;
    default:
        break;
    }
}

void ProduceWorkEvents::RollingCorn(const std::shared_ptr<Unit>& unit, int) {
    std::shared_ptr<Work> work = unit->_work.lock();
    // This handler doesn't go through Guarded, so it tests the finish flag, the work and its data
    // itself.
    if (unit->_workingFinish || !work || !work->_data) return;
    if (work->_info && work->_info->spotObj)
        if (auto* clip = work->_info->spotObj->GetComponent<ClipPlayer>()) {
            clip->Stop();
            clip->Rewind();
            clip->Play();
        }
    // The particle moves back along z with the rows: .24 at step 0, .18 at step 1.
    if (ParticleSystem* particle = work->_particle.TryGet()) {
        particle->gameObject().SetLocalPosition(CornParticleAt -
                                                Vec3(0, 0, CornParticleStep * float(work->_etc1)));
        particle->Play();
    }
    Events::PlaySound(*work);
    // Without a wait the cut begins after one frame. Step 0 runs from .35 to .28, step 1 from .28
    // to .21, each over about 1.4 seconds.
    StartSlice(*work, nullptr, CornStart, CornReduce, CornSpeed);
}

void ProduceWorkEvents::Impact_Strawberry(const std::shared_ptr<Unit>& unit, int value) {
    if (!Events::Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    GameObject* target = work->_targetObj.TryGet();
    if (!target || target->childCount() == 0) return;
    GameObject& bowl = *target->GetChild(0);
    const int berries = bowl.childCount();
    // The count is the divisor of the step below, so an empty bowl must leave here.
    if (berries == 0) return;
    switch (value) {
    case 0:
        // Event 2 has already shown child 1 and set the step to 1, so with five children the next
        // events show 2, 3 and 4, and reaching 4 counts the bowl as filled.
        work->_etc1 = (work->_etc1 + 1) % berries;
        if (work->_etc1 > 1) Events::ShowOnly(bowl, work->_etc1);
        if (work->_etc1 >= berries - 1) {
            ++work->_workCount;
            if (unit->_anim) unit->_anim->SetTrigger(Hash::animKey_finish);
        }
        break;
    case 1:
        bowl.SetActive(true);
        bowl.GetChild(0)->SetActive(true);
        target->SetLocalRotation(Quat(1, 0, 0, 0));
        bowl.SetLocalRotation(Quat(1, 0, 0, 0));
        unit->_behavior = 0;
        break;
    case 2:
        work->_etc1 = 1;
        bowl.GetChild(0)->SetActive(false);
        if (berries > 1) bowl.GetChild(1)->SetActive(true);
        if (GameObject* place = work->_place.TryGet())
            if (GameObject* text = place->FindDeep("pt_txt"))
                Play(Ref<ParticleSystem>(text->GetComponent<ParticleSystem>()));
        Events::PlaySound(*work);
        break;
    case 7:
        Play(work->_particle);
        break;
    case 8:
        bowl.SetActive(false);
        // The full bowl goes with the cat once enough have been filled.
        if (work->_etc1 >= berries - 1 && work->_workCount >= Events::GetWorkCount(*work)) {
            work->_workCount = 0;
            Events::DeliverCoroutine(unit);
        }
        break;
    case ToolIn:
        Events::ToolToHand(*unit, *work);
        break;
    case ToolOut:
        Events::ToolBack(*work);
        break;
    case -1:
        work->_etc1 = 0;
        // Hides the bowl's children, not the bowl; event 1 brings back the bowl and its first
        // child.
        ShowAll(bowl, false);
        Events::Straighten(*unit);
        if (unit->_anim) unit->_anim->SetFloat(Hash::animKey_workSpeed, 1);
        Events::EyeControl(unit, 0);
        break;
    default:
        break;
    }
}

void ProduceWorkEvents::Impact_Apple(const std::shared_ptr<Unit>& unit, int value) {
    if (!Events::Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    GameObject* target = work->_targetObj.TryGet();
    if (!target || target->childCount() == 0) return;
    switch (value) {
    case 0:
        Events::ShowOnly(*target, AppleHalvesChild);
        Play(work->_particle);
        Play(work->_extra_Particle);
        Events::PlaySound(*work);
        break;
    case 1:
        target->GetChild(AppleWholeChild)->SetActive(true);
        target->SetLocalRotation(AppleTurn);
        unit->_behavior = 0;
        break;
    case 3:
        // Apples keep no step within a cycle, so each event 3 either begins another cycle or
        // delivers.
        CycleOrDeliver(unit, *work);
        break;
    case -1:
        work->_etc1 = 0;
        Events::ShowOnly(*target, NoPiece);
        Events::Straighten(*unit);
        Events::EyeControl(unit, 0);
        break;
    default:
        break;
    }
}

void ProduceWorkEvents::Impact_Redbean(const std::shared_ptr<Unit>& unit, int value) {
    if (!Events::Guarded(*unit)) return;
    std::shared_ptr<Work> work = unit->_work.lock();
    ClipPlayer* spot =
        work->_info && work->_info->spotObj ? work->_info->spotObj->GetComponent<ClipPlayer>() : nullptr;
    switch (value) {
    case 0:
        Play(work->_particle);
        Events::PlaySound(*work);
        break;
    case 1:
        PlayChildParticle(work->_targetObj.TryGet(), 0);
        unit->_behavior = 0;
        break;
    case 2:
        if (!spot) break;
        // At step 0 an animation already running is left alone; at steps 1 to 4 it is stopped and
        // started again.
        if (work->_etc1 == 0) {
            if (!spot->IsPlaying()) spot->Play();
        } else if (work->_etc1 < RedbeanStirs) {
            spot->Stop();
            spot->Play();
        }
        break;
    case 3:
        work->_etc1 = (work->_etc1 + 1) % RedbeanStirs;
        // From zero, the fourth event 3 brings the step to 4 and ends the cycle; the fifth wraps
        // it to 0, so later cycles end five events apart.
        if (work->_etc1 == RedbeanLastStir) CycleOrDeliver(unit, *work);
        break;
    case 4:
        Play(work->_extra_Particle);
        break;
    case 5:
        Play(work->_extra_Particle2);
        break;
    case -1:
        work->_etc1 = 0;
        if (spot) spot->Stop();
        Events::Straighten(*unit);
        Events::EyeControl(unit, 0);
        break;
    default:
        break;
    }
}

} // namespace mb
