// What a rest or play place does while a cat stays: the start and finish actions bound by the
// work's sheet index, and the routines some of them run on the place.
#include "cats/WorkPlaceInfo.h"

#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "cats/CatPets.h"
#include "cats/SampleMotion.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/TimedActions.h"
#include "stage/effects/AnimationSpeed.h"
#include "stage/effects/SpriteAnimationController.h"
#include "stage/living/EventObject.h"
#include "stage/pets/Basket.h"

namespace mb {
namespace {

// Work indices that SetWorkAction switches on; an index outside these three lines of constants
// gets neither a start nor a finish action.
constexpr int Chair = 15, Hammock = 20, GrapeVat = 37, KnittingChair = 64, KettleDrums = 66;
constexpr int Tent = 22, HotSpring = 24, Painting = 26, Swing = 34, Picnic = 36, CatWheel = 41;
constexpr int ToyCar = 43, CampFire = 48, Karaoke = 56, Pinata = 58, RockingHorse = 60, DiscJockey = 62;
constexpr int PhotoStudio = 117;
// Slots in amounts and in spriteAnims, which SetWorkAction fills in the same order, so one index
// picks both a sprite and its controller.
constexpr int IdleAmount = 0, RunningAmount = 1;

// The cat's body goes under the ground while a stand-in takes its place, and comes back up after.
constexpr float BuryDepth = 4;
constexpr float SwingBackSeconds = 1, SwingTurnRate = 5;
// Speed is in units a second. Arrived serves both as the distance that counts as reached and as
// the shortest direction FaceAlong will still turn to.
constexpr float StandInSpeed = 2, Arrived = 0.001f;
constexpr float ToyCarFade = 0.3f, StandInFade = 0.1f;
const WaitSeconds PaintDelay{6}, HalfSecond{0.5f}, PicnicSettle{1}, BasketClose{0.3f};
constexpr const char* MirrorBall = "skin1/spr_mirrorball/pt_mirrorball";

Vec3 Flat(Vec3 v) {
    return Vec3(v.x, 0, v.z);
}

// Turns a stand-in to look along the ground from one point to another.
void FaceAlong(GameObject& body, Vec3 from, Vec3 to) {
    Vec3 dir = Flat(to - from);
    // Points that coincide on the ground give a zero vector, which has no direction to normalize,
    // so the body then keeps its rotation.
    if (glm::length(dir) > Arrived) body.SetRotation(math::LookRotation(glm::normalize(dir), Vec3(0, 1, 0)));
}

// The shift is relative: a body at height 0 goes to -4, and a second call would take it to -8. The
// finishing routines therefore do not add the depth back but set the body to the pose or position
// of d_ride.
void Bury(const std::shared_ptr<Unit>& unit) {
    if (GameObject* body = unit ? unit->_body.TryGet() : nullptr)
        body->SetPosition(body->position() - Vec3(0, BuryDepth, 0));
}

// A missing holder or animator is passed over, so callers may hand in an empty spotObj.
void PlayState(GameObject* holder, const char* state) {
    if (Animator* animator = holder ? holder->GetComponent<Animator>() : nullptr) animator->Play(state);
}

} // namespace

// Selects the pair of actions that WorkStart and WorkFinish later call, and does the one-time
// preparation some places need first. A bound finish action must lead to action_ing becoming
// false, at once or through a routine, because WorkFinish keeps waiting until it does.
void WorkPlaceInfo::SetWorkAction(int index) {
    workIndex = index;
    using Action = void (WorkPlaceInfo::*)(const std::shared_ptr<Unit>&);
    // Wraps member function pointers in callables that hold this; they are stored in the same
    // component. A null pointer gives an empty function, which WorkStart skips and WorkFinish
    // answers by clearing action_ing itself.
    auto bind = [this](Action start, Action finish) {
        workStartAction =
            start ? std::function<void(const std::shared_ptr<Unit>&)>(
                        [this, start](const std::shared_ptr<Unit>& unit) { (this->*start)(unit); })
                  : nullptr;
        workFinishAction =
            finish ? std::function<void(const std::shared_ptr<Unit>&)>(
                         [this, finish](const std::shared_ptr<Unit>& unit) { (this->*finish)(unit); })
                   : nullptr;
    };
    switch (index) {
    case Chair:
    case Hammock:
    case GrapeVat:
    case KnittingChair:
    case KettleDrums:
        bind(&WorkPlaceInfo::LoopAniStart, &WorkPlaceInfo::LoopAniFinish);
        break;
    case Tent:
        bind(&WorkPlaceInfo::Simple_AcceHide, &WorkPlaceInfo::Simple_AcceShow);
        break;
    case HotSpring:
        MakeMarker();
        bind(&WorkPlaceInfo::SpringStart, &WorkPlaceInfo::SpringFinish);
        break;
    case Painting:
        bind(&WorkPlaceInfo::PaintStart, &WorkPlaceInfo::PaintFinish);
        break;
    case Swing:
        // The seat's own parent and local pose are kept here, replacing what Awake stored for a
        // tool, since SwingFinish and SwingReturn bring the seat back by these three fields.
        if (GameObject* seat = spotObj.TryGet()) {
            toolParent = Ref<GameObject>(seat->parent());
            toolPos = seat->localPosition();
            toolRot = seat->localRotation();
        }
        bind(&WorkPlaceInfo::SwingStart, &WorkPlaceInfo::SwingFinish);
        break;
    case Picnic:
        MakeMarker();
        bind(&WorkPlaceInfo::PicnicStart, &WorkPlaceInfo::PicnicFinish);
        break;
    case CatWheel:
        // Slot k holds the controller of amounts[k]; a missing sprite leaves its slot empty and
        // PlayAmount then ignores it.
        if (spriteAnims.size() != amounts.size()) spriteAnims.resize(amounts.size());
        for (size_t k = 0; k < spriteAnims.size(); ++k)
            if (SpriteRenderer* sprite = amounts[k].TryGet())
                spriteAnims[k] =
                    Ref<SpriteAnimationController>(sprite->GetComponent<SpriteAnimationController>());
        // Comes after the slots are filled, because PlayAmount does nothing for an index beyond
        // spriteAnims.
        SetUp_CatWheelIdle();
        bind(&WorkPlaceInfo::CatWheelStart, &WorkPlaceInfo::CatWheelFinish);
        break;
    case ToyCar:
        // With no start action WorkStart only marks the place busy.
        bind(nullptr, &WorkPlaceInfo::ToyCarFinish);
        break;
    case CampFire:
        bind(&WorkPlaceInfo::CampFireStart, &WorkPlaceInfo::UseToolFinish);
        break;
    case Karaoke:
        bind(&WorkPlaceInfo::KaraokeStart, &WorkPlaceInfo::KaraokeFinish);
        break;
    case Pinata:
        bind(&WorkPlaceInfo::PinataStart, &WorkPlaceInfo::UseToolFinish);
        break;
    case RockingHorse:
        bind(&WorkPlaceInfo::RockingHorseStart, &WorkPlaceInfo::RockingHorseFinish);
        break;
    case DiscJockey:
        bind(&WorkPlaceInfo::DiscJockeyStart, &WorkPlaceInfo::DiscJockeyFinish);
        break;
    case PhotoStudio:
        if (AnimationSpeed* loop = loopAnim.TryGet()) {
            EventObject* events = loop->GetComponent<EventObject>();
            // The event component is added when the template has none, so the automatic picture
            // change does not depend on it being set up there.
            if (!events) events = loop->gameObject().AddComponent<EventObject>();
            // The callback holds a Ref and checks it on each call, so it does nothing once the
            // place is gone. It passes no unit, which is fine because PictureStart ignores its
            // argument.
            Ref<WorkPlaceInfo> self(this);
            events->SetAutoEvent([self] {
                if (WorkPlaceInfo* info = self.TryGet()) info->PictureStart(nullptr);
            });
        }
        // Without a finish action WorkFinish lets the cat go at once.
        bind(&WorkPlaceInfo::PictureStart, nullptr);
        break;
    default:
        // Clears whatever an earlier call with another index had bound.
        bind(nullptr, nullptr);
        break;
    }
}

// An empty point where the stand-in walks to, kept in the world pose the spot had.
void WorkPlaceInfo::MakeMarker() {
    GameObject* marker = GameObject::Create("tool", &gameObject());
    if (GameObject* spot = spotObj.TryGet())
        marker->SetPositionAndRotation(spot->position(), spot->rotation());
    // The local scale is set to one after the pose is copied; the spot's own scale is not taken
    // over.
    marker->SetLocalScale(Vec3(1));
    // Here toolParent is not a parent to hang things on but the goal SpringEntry walks to.
    toolParent = Ref<GameObject>(marker);
}

// Does nothing when either side is missing, so a place without the part simply works without it.
// The local pose is reset after the parent changes, which puts the part exactly on the point
// whatever pose it had before.
void WorkPlaceInfo::HangOn(GameObject* part, GameObject* point) {
    if (!part || !point) return;
    part->SetParent(point, false);
    part->SetLocalPosition(Vec3(0));
    part->SetLocalRotation(Quat(1, 0, 0, 0));
}

void WorkPlaceInfo::Simple_AcceHide(const std::shared_ptr<Unit>& unit) {
    if (unit) CatPets::ViewAcce_DoWork(*unit, false);
}

// The counterpart of Simple_AcceHide; nothing has to play out, so the place is released in the
// same call.
void WorkPlaceInfo::Simple_AcceShow(const std::shared_ptr<Unit>& unit) {
    if (unit) CatPets::ViewAcce_DoWork(*unit, true);
    action_ing = false;
}

void WorkPlaceInfo::PaintStart(const std::shared_ptr<Unit>&) {
    Ref<WorkPlaceInfo> self(this);
    // The animated objects stay visible for the first six seconds and are then hidden. The wait is
    // passed by address, which works because PaintDelay lives at namespace scope and outlasts this
    // call.
    TimedActions::Instance().DoDelayAction(
        "PaintStart",
        [self] {
            if (WorkPlaceInfo* info = self.TryGet()) info->LoopAnim_GameObjectActive(false);
        },
        &PaintDelay);
}

// Shows the objects that the delayed step of PaintStart hid, draws another quarter of the picture
// sheet and plays clip 0 again, leaving the place ready for the next cat.
void WorkPlaceInfo::PaintFinish(const std::shared_ptr<Unit>&) {
    LoopAnim_GameObjectActive(true);
    LoopAnim_Material_TextureOffset();
    LoopAnim_Play(0);
    action_ing = false;
}

void WorkPlaceInfo::PictureStart(const std::shared_ptr<Unit>&) {
    LoopAnim_Material_TextureOffset();
}

void WorkPlaceInfo::SwingStart(const std::shared_ptr<Unit>& unit) {
    // The seat hangs on the cat and moves with it; without a body it stays at home while the loops
    // still fade in.
    if (GameObject* body = unit ? unit->_body.TryGet() : nullptr)
        HangOn(spotObj.TryGet(), CatBones::GetObjectParent(*body));
    LoopAni_CrossFade(0);
}

void WorkPlaceInfo::SwingFinish(const std::shared_ptr<Unit>& unit) {
    LoopAniFinish(unit);
    GameObject* seat = spotObj.TryGet();
    if (!seat) return;
    // Keeps the world pose, so the seat does not jump when it leaves the cat and SwingReturn can
    // glide it home from there.
    seat->SetParent(toolParent.TryGet(), true);
    StartCoroutine(SwingReturn(Ref<WorkPlaceInfo>(this)), "WorkPlaceInfo.SwingReturn");
}

// Eases the seat to its stored local pose for one second. The position moves at one unit a second,
// so half a unit is covered in half a second. The rotation closes a share of the remaining angle
// each frame: with frames of 0.02 s the share is 0.1, and after 50 frames about half a percent is
// left. It does not touch action_ing, so the glide itself holds nobody back.
Routine WorkPlaceInfo::SwingReturn(Ref<WorkPlaceInfo> self) {
    for (float t = 0; t < SwingBackSeconds;) {
        co_await WaitFrame{};
        // Looked up anew after every wait, since the place or the seat may be destroyed between
        // frames.
        GameObject* seat = self ? self->spotObj.TryGet() : nullptr;
        if (!seat) co_return;
        const float dt = Time::deltaTime();
        seat->SetLocalPosition(math::MoveTowards(seat->localPosition(), self->toolPos, dt));
        seat->SetLocalRotation(math::Slerp(seat->localRotation(), self->toolRot, dt * SwingTurnRate));
        t += dt;
    }
}

// Without a stand-in the cat soaks where it stands: only the place's loop plays.
void WorkPlaceInfo::SpringStart(const std::shared_ptr<Unit>& unit) {
    if (spotObj && d_ride && toolParent)
        StartCoroutine(SpringEntry(Ref<WorkPlaceInfo>(this), unit), "WorkPlaceInfo.SpringEntry");
    LoopAnim_Play(0);
}

void WorkPlaceInfo::SpringFinish(const std::shared_ptr<Unit>& unit) {
    if (spotObj && d_ride)
        StartCoroutine(SpringExit(Ref<WorkPlaceInfo>(this), unit), "WorkPlaceInfo.SpringExit");
    else
        action_ing = false;
    if (AnimationSpeed* loop = loopAnim.TryGet()) loop->AnimPlay(1);
}

Routine WorkPlaceInfo::SpringEntry(Ref<WorkPlaceInfo> self, std::shared_ptr<Unit> unit) {
    Bury(unit);
    co_await HalfSecond;
    // The place may have lost any of these during the half second, so they are checked again
    // before being dereferenced.
    if (!self || !self->spotObj || !self->d_ride || !self->toolParent) co_return;
    GameObject& standIn = *self->spotObj;
    Vec3 ride = self->d_ride->position();
    // Only x and z come from d_ride; the height starts at 0, and the walk then climbs or sinks to
    // the marker's own height.
    standIn.SetPosition(Flat(ride));
    FaceAlong(standIn, ride, self->toolParent->position());
    standIn.SetActive(true);
    co_await WaitFrame{};
    if (!self || !self->spotObj) co_return;
    SampleMotion* look = self->spotObj->GetComponent<SampleMotion>();
    if (look && unit) look->SetTargetUnit(*unit);
    PlayState(self->spotObj.TryGet(), "run");
    while (self && self->spotObj && self->toolParent) {
        GameObject& walker = *self->spotObj;
        Vec3 goal = self->toolParent->position();
        // MoveTowards stops at the goal instead of overshooting, so this test is met once the
        // remaining way is shorter than one frame's step.
        if (math::Distance(walker.position(), goal) <= Arrived) {
            if (look) look->SetSpecialMotion(false);
            if (Animator* animator = walker.GetComponent<Animator>())
                animator->CrossFadeInFixedTime("idle0", StandInFade);
            co_return;
        }
        walker.SetPosition(math::MoveTowards(walker.position(), goal, StandInSpeed * Time::deltaTime()));
        co_await WaitFrame{};
    }
}

Routine WorkPlaceInfo::SpringExit(Ref<WorkPlaceInfo> self, std::shared_ptr<Unit> unit) {
    if (!self->spotObj || !self->d_ride) co_return;
    FaceAlong(*self->spotObj, self->spotObj->position(), self->d_ride->position());
    PlayState(self->spotObj.TryGet(), "jump_start");
    while (self && self->spotObj && self->d_ride) {
        GameObject& walker = *self->spotObj;
        Vec3 goal = self->d_ride->position();
        if (math::Distance(walker.position(), goal) <= Arrived) {
            walker.SetActive(false);
            co_await HalfSecond;
            if (!self) co_return;
            // The flag is cleared and the body raised without a wait between them, so the routine
            // waiting in WorkFinish resumes with the cat already above ground.
            self->action_ing = false;
            if (GameObject* body = unit ? unit->_body.TryGet() : nullptr)
                if (self->d_ride) body->SetPosition(self->d_ride->position());
            co_return;
        }
        walker.SetPosition(math::MoveTowards(walker.position(), goal, StandInSpeed * Time::deltaTime()));
        co_await WaitFrame{};
    }
    if (self) self->action_ing = false;
}

void WorkPlaceInfo::PicnicStart(const std::shared_ptr<Unit>& unit) {
    GameObject* standIn = spotObj.TryGet();
    if (standIn && unit) {
        Bury(unit);
        standIn->SetActive(true);
        if (SampleMotion* look = standIn->GetComponent<SampleMotion>()) {
            look->SetTargetUnit(*unit);
            look->SetSpecialMotion(false);
        }
    }
    StartCoroutine(PicnicBegin(Ref<WorkPlaceInfo>(this)), "WorkPlaceInfo.PicnicBegin");
    PlayState(standIn, "basket_start");
}

// The place is released by PicnicEnd, not here, so the cat waits while the basket closes.
void WorkPlaceInfo::PicnicFinish(const std::shared_ptr<Unit>& unit) {
    StartCoroutine(PicnicEnd(Ref<WorkPlaceInfo>(this), unit), "WorkPlaceInfo.PicnicEnd");
}

// The loops start at once, while the baskets begin their motion a second later.
Routine WorkPlaceInfo::PicnicBegin(Ref<WorkPlaceInfo> self) {
    self->LoopAnim_Play(0);
    co_await PicnicSettle;
    if (self) self->BasketMotion(true);
}

Routine WorkPlaceInfo::PicnicEnd(Ref<WorkPlaceInfo> self, std::shared_ptr<Unit> unit) {
    self->BasketMotion(false);
    self->LoopAnim_Play(1);
    PlayState(self->spotObj.TryGet(), "basket_finish");
    co_await BasketClose;
    if (!self) co_return;
    if (GameObject* standIn = self->spotObj.TryGet()) {
        standIn->SetActive(false);
        // Only a place with a stand-in sent the cat under the ground.
        if (GameObject* body = unit ? unit->_body.TryGet() : nullptr)
            if (GameObject* ride = self->d_ride.TryGet())
                body->SetPositionAndRotation(ride->position(), ride->rotation());
    }
    self->action_ing = false;
}

// Basket is looked for on each loop animator's object, and those without one are skipped.
void WorkPlaceInfo::BasketMotion(bool start) {
    for (AnimationSpeed* loop : Loops())
        if (Basket* basket = loop->GetComponent<Basket>())
            start ? basket->MotionStart() : basket->MotionFinish();
}

void WorkPlaceInfo::CampFireStart(const std::shared_ptr<Unit>& unit) {
    if (GameObject* body = unit ? unit->_body.TryGet() : nullptr)
        HangOn(tool.TryGet(), CatBones::GetObjectParent(*body));
}

void WorkPlaceInfo::PinataStart(const std::shared_ptr<Unit>& unit) {
    if (GameObject* body = unit ? unit->_body.TryGet() : nullptr)
        HangOn(tool.TryGet(), CatBones::GetRightHand(*body, false));
}

// Shared by the camp fire and the pinata. The parent and local pose were recorded by Awake, before
// the tool was ever hung on a cat, so the tool returns exactly to where the template had it.
void WorkPlaceInfo::UseToolFinish(const std::shared_ptr<Unit>&) {
    if (GameObject* held = tool.TryGet()) {
        held->SetParent(toolParent.TryGet(), false);
        held->SetLocalPosition(toolPos);
        held->SetLocalRotation(toolRot);
    }
    action_ing = false;
}

// Puts the cat on the wheel at d_ride, then switches the counter to running. The accessories and
// footsteps turned off here are turned on again by CatWheelFinish, so the two must stay paired.
void WorkPlaceInfo::CatWheelStart(const std::shared_ptr<Unit>& unit) {
    if (unit) {
        CatPets::ViewAcce_DoWork(*unit, false);
        if (GameObject* body = unit->_body.TryGet())
            if (GameObject* ride = d_ride.TryGet())
                body->SetPositionAndRotation(ride->position(), ride->rotation());
        unit->isDrawFootStep = false;
    }
    SetUp_CatWheelRun();
    LoopAni_CrossFade(0);
}

void WorkPlaceInfo::CatWheelFinish(const std::shared_ptr<Unit>& unit) {
    if (unit) {
        CatPets::ViewAcce_DoWork(*unit, true);
        unit->isDrawFootStep = true;
    }
    SetUp_CatWheelIdle();
    LoopAniFinish(unit);
}

// Starts or stops the frames of one counter sprite. It does not show or hide the sprite's object;
// the two SetUp methods do that around it.
void WorkPlaceInfo::PlayAmount(int index, bool play) {
    if (index >= int(spriteAnims.size())) return;
    SpriteAnimationController* frames = spriteAnims[size_t(index)].TryGet();
    if (!frames) return;
    // Frames run while their controller is enabled.
    if (!play) frames->Stop();
    frames->SetEnabled(play);
}

void WorkPlaceInfo::SetUp_CatWheelRun() {
    // Both particle systems are looked up only while their fields are empty, so a value set in the
    // template wins and a found one is kept for later runs.
    if (!textSFX)
        if (GameObject* words = gameObject().FindDeep("pt"))
            textSFX = Ref<ParticleSystem>(words->GetComponent<ParticleSystem>());
    if (!amountParticleSystem && amounts.size() > size_t(RunningAmount))
        if (SpriteRenderer* running = amounts[RunningAmount].TryGet())
            if (GameObject* first = running->gameObject().TryGetChild(0))
                amountParticleSystem = Ref<ParticleSystem>(first->GetComponent<ParticleSystem>());
    // Needs both sprites; with fewer the counter is left as it is. The idle frames stop before
    // their object is hidden, and the running object is shown before its frames start.
    if (amounts.size() > size_t(RunningAmount)) {
        PlayAmount(IdleAmount, false);
        if (SpriteRenderer* idle = amounts[IdleAmount].TryGet()) idle->gameObject().SetActive(false);
        if (SpriteRenderer* running = amounts[RunningAmount].TryGet()) running->gameObject().SetActive(true);
        PlayAmount(RunningAmount, true);
    }
    if (ParticleSystem* words = textSFX.TryGet()) words->Play();
    if (ParticleSystem* sparks = amountParticleSystem.TryGet()) sparks->Play();
}

// Mirrors the switch in SetUp_CatWheelRun. It also runs once from SetWorkAction, before any cat
// has come, so the particle fields may still be empty here.
void WorkPlaceInfo::SetUp_CatWheelIdle() {
    if (amounts.size() > size_t(RunningAmount)) {
        PlayAmount(RunningAmount, false);
        if (SpriteRenderer* running = amounts[RunningAmount].TryGet()) running->gameObject().SetActive(false);
        if (SpriteRenderer* idle = amounts[IdleAmount].TryGet()) idle->gameObject().SetActive(true);
        PlayAmount(IdleAmount, true);
    }
    if (ParticleSystem* words = textSFX.TryGet()) words->Stop();
    if (ParticleSystem* sparks = amountParticleSystem.TryGet()) sparks->Play();
}

// The car fades to its idle clip over 0.3 seconds, but the place is released at once without
// waiting for the fade.
void WorkPlaceInfo::ToyCarFinish(const std::shared_ptr<Unit>&) {
    if (GameObject* car = spotObj.TryGet())
        if (ClipPlayer* clips = car->GetComponent<ClipPlayer>()) clips->CrossFade("car_idle", ToyCarFade);
    if (GameObject* point = d_carrierPoint.TryGet())
        if (ParticleSystem* exhaust = point->GetComponent<ParticleSystem>()) exhaust->Stop();
    action_ing = false;
}

void WorkPlaceInfo::KaraokeStart(const std::shared_ptr<Unit>& unit) {
    // Plays before the work is looked up, so the loops run even when the unit has no rest work.
    LoopAnim_Play(1);
    std::shared_ptr<Work> rest = unit ? unit->_restWork.lock() : nullptr;
    if (!rest) return;
    // The found particle system is stored on the work, where KaraokeFinish picks it up without
    // searching again.
    if (GameObject* place = rest->_place.TryGet())
        if (GameObject* ball = place->Find(MirrorBall))
            rest->_extra_Particle = Ref<ParticleSystem>(ball->GetComponent<ParticleSystem>());
    if (ParticleSystem* lights = rest->_extra_Particle.TryGet()) {
        // KaraokeFinish leaves the object inactive, so a later visit has to activate it before
        // playing.
        if (!lights->gameObject().activeSelf()) lights->gameObject().SetActive(true);
        lights->Play();
    }
}

void WorkPlaceInfo::KaraokeFinish(const std::shared_ptr<Unit>& unit) {
    LoopAnim_Play(0);
    if (std::shared_ptr<Work> rest = unit ? unit->_restWork.lock() : nullptr)
        if (ParticleSystem* lights = rest->_extra_Particle.TryGet()) {
            lights->Stop();
            lights->gameObject().SetActive(false);
        }
    action_ing = false;
}

void WorkPlaceInfo::RockingHorseStart(const std::shared_ptr<Unit>& unit) {
    LoopAni_CrossFade(0);
    // Unlike the karaoke, this does not search for the particles: it plays what the work already
    // holds and does nothing when that is empty.
    if (std::shared_ptr<Work> rest = unit ? unit->_restWork.lock() : nullptr)
        if (ParticleSystem* stars = rest->_extra_Particle.TryGet()) stars->Play();
}

void WorkPlaceInfo::RockingHorseFinish(const std::shared_ptr<Unit>& unit) {
    LoopAniFinish(unit);
    if (std::shared_ptr<Work> rest = unit ? unit->_restWork.lock() : nullptr)
        if (ParticleSystem* stars = rest->_extra_Particle.TryGet()) stars->Stop();
}

void WorkPlaceInfo::DiscJockeyStart(const std::shared_ptr<Unit>& unit) {
    LoopAni_CrossFade(0);
    // The head view switched off here is switched on again by DiscJockeyFinish.
    if (unit) CatEquipment::ViewHead_DoWork(*unit, false);
}

void WorkPlaceInfo::DiscJockeyFinish(const std::shared_ptr<Unit>& unit) {
    if (unit) CatEquipment::ViewHead_DoWork(*unit, true);
    LoopAniFinish(unit);
}

} // namespace mb
