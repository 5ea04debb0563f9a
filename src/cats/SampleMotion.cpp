#include "cats/SampleMotion.h"

#include "cats/AnimKeys.h"
#include "cats/CatBody.h"
#include "cats/CatBones.h"
#include "cats/CatEquipment.h"
#include "cats/CatLooks.h"
#include "economy/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/CameraView.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/StageSkillUpgrade.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace mb {
namespace {

// The clips' eye events reach display bodies too; their other events mean nothing here.
const RegisterComponent<SampleMotion> registration("SampleMotion", {{"EyeControl", &SampleMotion::EyeEvent},
                                                                    {"GiftDrop", &SampleMotion::GiftDrop}});

constexpr const char* Idle = "idle0";
// A body parked this high (out of sight) is not moved at all.
constexpr float ParkedHeight = 5000;
// The look-around: a new way to look every 0.6 to 2 s, turned -60..59 and nodded -10..29 degrees.
constexpr float LookWaitMin = 0.6f, LookWaitMax = 2;
constexpr int TurnMin = -60, TurnMax = 60, NodMin = -10, NodMax = 30;
// A touch: its side distance counts up to this far (in the body's own units, a cat .67 tall), and
// turns the head 200 degrees a unit; a touch this far below the feet lets the head go.
constexpr float TouchReach = 0.12f, RollPerUnit = 200, TouchBelow = 0.2f;
// The nod follows the touch's height above a point .15 over the feet, 200 degrees a unit, at most 40
// either way; a positive nod looks up, so the head rises with the finger.
constexpr float NodLevel = 0.15f, NodPerUnit = 200, NodLimit = 40;
constexpr float HalfTurn = 180, FullTurn = 360;
constexpr float SpineFromHeight = 3;
constexpr float TurnByRoll = 1.5f, SpineRollByRoll = -0.8f;
constexpr float FacingYaw = 180;
// Rates: the offsets follow their targets by this share of a second, twice as fast while touched,
// half as fast again while steered by SetLook.
constexpr float FollowRate = 8, TouchFactor = 2, LookFactor = 1.5f;
constexpr float LowerSpineShare = 0.3f;
constexpr float ThighShift = 0.0005f, RootShift = 0.001f;
// The mouth opens 0, 1 or 2 steps, mostly shut, a new opening every second; each step turns the jaws.
constexpr int MouthMin = -5, MouthMax = 3;
constexpr float MouthRate = 6, UpperJawStep = -3, LowerJawStep = 7;
const WaitSeconds MouthWait{1};
// Blinks every 2 or 3 seconds, shut for a tenth.
const WaitSeconds BlinkShut{0.1f};
const WaitSeconds TouchOffDelay{0.5f};
// Feeding: fade in over a tenth of the state, eat for 2.4 s; a full meal nods the head down.
constexpr float FeedFade = 0.1f, FeedSeconds = 2.4f, FeedNod = 15;
const WaitSeconds FeedBite{1};
constexpr int HappyEyes = 2, ClosedEyes = 1;
const WaitSeconds LevelUpDelay{0.5f}, LevelUpLength{2};
constexpr int MuzzleChild = 3, LowerJaw = 0, UpperJaw = 1, LeftEar = 1, RightEar = 2;
constexpr int LeftThigh = 0, RightThigh = 1, Spine1Child = 2;
// A cat type whose eyes never close.
constexpr int EyesThatNeverBlink = 6;

int MouthOpening() {
    return std::max(0, Random::Range(MouthMin, MouthMax));
}

float Follow(float current, float target, float t) {
    return math::Lerp(current, target, math::Clamp01(t));
}

// The body's yaw, -180..180 round facing the viewer.
float FacingOffset(const GameObject& body) {
    float yaw = math::ToEuler(body.rotation()).y;
    return math::DeltaAngle(FacingYaw, yaw);
}

} // namespace

void SampleMotion::Awake() {
    FindBones();
}

void SampleMotion::FindBones() {
    GameObject& body = gameObject();
    GameObject* s0 = CatBones::GetSpine0(body);
    spine0 = Ref<GameObject>(s0);
    if (!s0) return;
    spine1 = Ref<GameObject>(s0->TryGetChild(Spine1Child));
    legL = Ref<GameObject>(s0->TryGetChild(LeftThigh));
    legR = Ref<GameObject>(s0->TryGetChild(RightThigh));
    GameObject* pelvis = s0->parent();
    rootBone = Ref<GameObject>(pelvis ? pelvis->parent() : nullptr);
    if (legL) legL_pos = legL->localPosition();
    if (legR) legR_pos = legR->localPosition();
    if (rootBone) root_pos = rootBone->localPosition();
    spine0_.node = spine0;
    spine1_.node = spine1;
}

void SampleMotion::SetSampleBody(const SampleBody& body) {
    myBody = body;
    head_.node = body._headBone;
    StopCoroutine(coTwinkleSampleCat);
    if (myBody._twinkleOn) coTwinkleSampleCat = StartCoroutine(TwinkleSampleCat(Ref<SampleMotion>(this)));
    // One mouth routine a body, however often it is dressed.
    if (!Routines::IsRunning(coMouth)) coMouth = StartCoroutine(SetMouth(Ref<SampleMotion>(this)));
}

void SampleMotion::SetTargetUnit(const Unit& unit) {
    GameObject& self = gameObject();
    if (!myBody._bodyMat) {
        myBody = SampleBody{};
        myBody._body = Ref<GameObject>(&self);
        if (MeshRenderer* fur = CatBody::Fur(self)) myBody._bodyMat = fur->sharedMaterial();
        if (MeshRenderer* eyes = CatBody::EyeLayer(self)) myBody._eyeMat = eyes->sharedMaterial();
        GameObject* head = CatBones::GetHead(self);
        myBody._headBone = Ref<GameObject>(head);
        head_.node = myBody._headBone;
        if (head) {
            myBody._earL = Ref<GameObject>(head->TryGetChild(LeftEar));
            myBody._earR = Ref<GameObject>(head->TryGetChild(RightEar));
        }
        if (!Routines::IsRunning(coMouth)) coMouth = StartCoroutine(SetMouth(Ref<SampleMotion>(this)));
    }
    specialMotion = true;
    targetDir = targetYaw = targetRoll = curDir = curYaw = 0;
    // The coat is in the fur mesh; the unit's material brings shader, see-through and glow.
    CatBody::Look coat;
    coat.coat = CatEquipment::LookOf(unit).coat;
    CatBody::Dress(self, unit.IsKitty(), coat);
    if (MeshRenderer* fur = CatBody::Fur(self); fur && unit._renderer)
        if (const auto& from = unit._renderer->sharedMaterial()) {
            fur->SetSharedMaterial(from->Clone());
            myBody._bodyMat = fur->sharedMaterial();
        }
    GameObject* head = myBody._headBone.TryGet();
    GameObject* unitHead = unit._headBone.TryGet();
    if (head && unitHead && head->TryGetChild(MuzzleChild) && unitHead->TryGetChild(MuzzleChild))
        head->GetChild(MuzzleChild)->SetLocalScale(unitHead->GetChild(MuzzleChild)->localScale());
    myBody._eyeTex = unit._eyeTex;
    EyeControl(0);
    if (unit._asset) {
        const Vec3 ears(unit._asset->earSizeX, unit._asset->earSizeY, unit._asset->earSizeZ);
        for (GameObject* ear : {myBody._earL.TryGet(), myBody._earR.TryGet()})
            if (ear) ear->SetLocalScale(ears);
    }
    RestartLookAround();
    if (unit._asset && unit._asset->eyeColor == EyesThatNeverBlink) return;
    StopCoroutine(coTwinkleSampleCat);
    coTwinkleSampleCat = StartCoroutine(TwinkleSampleCat(Ref<SampleMotion>(this)));
}

void SampleMotion::SetAnimOption(AnimOption option) {
    touchMode = LookAround;
    touchDistance = 0;
    animOption = option;
}

void SampleMotion::TouchOn(Vec2 pixels) {
    if (animOption == AnimOption::DisableTouch) return;
    if (animOption == AnimOption::ReturnIdle && myBody._anim) myBody._anim->SetTrigger(Hash::animKey_finish);
    if (specialMotion || !myBody._headBone) return;
    // The touch is measured in the body's own units, in which a cat is .67 tall: on the canvas for
    // a body among the widgets, in its world through its view for one standing in a world of its own.
    const Vec2 point = PointerOnBody(pixels);
    const Vec3 at = gameObject().position();
    const float scale = std::max(std::abs(gameObject().lossyScale().y), 1e-6f);
    const float dx = (point.x - at.x) / scale, h = (point.y - at.y) / scale;
    if (h < -TouchBelow) {
        touchMode = LookAround;
        touchDistance = 0;
        EyeControl(0);
        return;
    }
    touchDistance = std::min(std::abs(dx), TouchReach);
    dir = dx > 0 ? 1 : -1;
    dy = math::Clamp((h - NodLevel) * NodPerUnit, -NodLimit, NodLimit);
    gapY = math::Clamp(1 - SpineFromHeight * h, -1.0f, 1.0f);
    touchMode = Touching;
}

void SampleMotion::TouchOff() {
    if (specialMotion || animOption == AnimOption::DisableTouch) return;
    touchMode = LookAround;
    touchDistance = 0;
    EyeControl(0);
}

Routine SampleMotion::TouchOff_Coroutine() {
    Ref<SampleMotion> self(this);
    co_await TouchOffDelay;
    if (!self) co_return;
    self->touchMode = LookAround;
    self->touchDistance = 0;
    self->EyeControl(0);
}

void SampleMotion::SetLook(float dir_, float yaw, float roll, float spineDir, float spineRoll) {
    touchMode = Looking;
    targetDir = dir_;
    targetYaw = yaw;
    targetRoll = roll;
    targetSpineDir = spineDir;
    targetSpineRoll = spineRoll;
}

void SampleMotion::ResetHeadDir() {
    targetDir = targetYaw = targetRoll = curDir = curYaw = 0;
}

void SampleMotion::SetSpecialMotion(bool on) {
    specialMotion = on;
    if (on) ResetHeadDir();
}

void SampleMotion::ResetPosition() {
    touchMode = LookAround;
    if (!specialMotion && animOption != AnimOption::DisableTouch) {
        touchDistance = 0;
        EyeControl(0);
    }
    RestartLookAround();
    mouthAngle = curMouthAngle = float(MouthOpening());
    // Routines end while the body is hidden (a screen closed over it): placed again, it lives again.
    if (myBody._twinkleOn && !Routines::IsRunning(coTwinkleSampleCat))
        coTwinkleSampleCat = StartCoroutine(TwinkleSampleCat(Ref<SampleMotion>(this)));
    if (!Routines::IsRunning(coMouth)) coMouth = StartCoroutine(SetMouth(Ref<SampleMotion>(this)));
}

void SampleMotion::RestartLookAround() {
    StopCoroutine(coRandomLookPos);
    firstLook_ = true;
    coRandomLookPos = StartCoroutine(RandomLookPos(Ref<SampleMotion>(this)));
}

void SampleMotion::EyeControl(int index) {
    eyeIndex = index;
    if (!myBody._eyeMat || index < 0 || index >= int(myBody._eyeTex.size())) return;
    const std::string& tile = myBody._eyeTex[size_t(index)];
    if (!tile.empty()) CatBody::ShowEyeTile(*myBody._eyeMat, CatLooks::OpenEyes(0), tile);
}

void SampleMotion::EyeEvent(std::string value) {
    int index = 0;
    std::from_chars(value.data(), value.data() + value.size(), index);
    EyeControl(index);
}

void SampleMotion::PortraitMotion() {
    if (!specialMotion && animOption != AnimOption::DisableTouch) {
        touchMode = LookAround;
        touchDistance = 0;
    }
    curDir = curYaw = targetDir = targetYaw = targetRoll = 0;
    EyeControl(0);
    curMouthAngle = 0;
    for (Bone* jaw : {&jawUp_, &jawDown_})
        if (GameObject* node = jaw->node.TryGet()) node->SetLocalRotation(jaw->animated);
}

void SampleMotion::GiftModeOn(bool on, bool skipMotion) {
    if (on) {
        if (myBody._anim) myBody._anim->Play(skipMotion ? Idle : "gift");
        return;
    }
    targetDir = targetYaw = curDir = curYaw = 0;
}

void SampleMotion::GiftDrop() {
    UI_Control& screens = UI_Control::Instance();
    if (!screens.IsOpenUI(eGUISetID::UnitGift)) return;
    if (GameObject* screen = screens.GetScriptObj(eGUISetID::UnitGift)) screen->SendMessage("GiftDrop");
}

void SampleMotion::Feed(float size) {
    if (Routines::IsRunning(coFeed)) {
        if (myBody._anim) myBody._anim->Play(Idle);
        StopCoroutine(coFeed);
    }
    coFeed = StartCoroutine(FeedCoroutine(Ref<SampleMotion>(this), size));
}

void SampleMotion::FeedStop() {
    StopCoroutine(coFeed);
    if (myBody._anim) myBody._anim->Play(Idle);
    specialMotion = false;
}

bool SampleMotion::IsFeeding() const {
    return Routines::IsRunning(coFeed);
}

Routine SampleMotion::FeedCoroutine(Ref<SampleMotion> self, float size) {
    self->targetDir = self->targetYaw = 0;
    self->TouchOff();
    self->specialMotion = true;
    co_await WaitFrame{};
    if (self->myBody._anim) self->myBody._anim->CrossFade(size < 1 ? "feed2" : "feed", FeedFade);
    self->EyeControl(0);
    co_await FeedBite;
    if (size >= 1) {
        GameObject* head = self->myBody._headBone.TryGet();
        const float neck = head && head->parent() ? head->parent()->localScale().x : 1;
        self->targetYaw = (1 - neck) * FeedNod;
        self->EyeControl(HappyEyes);
    }
    for (float t = FeedBite.seconds; t < FeedSeconds; t += Time::deltaTime())
        co_await WaitFrame{};
    self->specialMotion = false;
    self->targetYaw = float(Random::Range(NodMin, NodMax));
    self->targetDir = float(Random::Range(TurnMin, TurnMax));
    self->EyeControl(0);
}

Routine SampleMotion::LevelUpCoroutine(int grade) {
    Ref<SampleMotion> self(this);
    co_await LevelUpDelay;
    if (self && StageSkillUpgrade::Exists()) StageSkillUpgrade::Instance().EfOn_SkillUpgrade(grade);
    if (self && self->myBody._anim) self->myBody._anim->Play("level_up");
    co_await LevelUpLength;
}

Routine SampleMotion::TwinkleSampleCat(Ref<SampleMotion> self) {
    while (self) {
        co_await WaitSeconds{Random::Range(0, 2) == 0 ? 2.0f : 3.0f};
        if (self->eyeIndex != 0 && self->eyeIndex != ClosedEyes) continue;
        self->EyeControl(ClosedEyes);
        co_await BlinkShut;
        self->EyeControl(0);
    }
}

Routine SampleMotion::RandomLookPos(Ref<SampleMotion> self) {
    while (self) {
        if (!self->specialMotion && self->touchMode != Looking) {
            self->targetYaw = float(Random::Range(NodMin, NodMax));
            self->targetDir = float(Random::Range(TurnMin, TurnMax));
        }
        if (self->firstLook_) {
            self->curDir = self->targetDir;
            self->curYaw = self->targetYaw;
            self->firstLook_ = false;
        }
        co_await WaitSeconds{Random::Range(LookWaitMin, LookWaitMax)};
    }
}

Routine SampleMotion::SetMouth(Ref<SampleMotion> self) {
    if (GameObject* head = self->myBody._headBone.TryGet())
        if (GameObject* muzzle = head->TryGetChild(MuzzleChild)) {
            self->mouthUp = Ref<GameObject>(muzzle->TryGetChild(UpperJaw));
            self->mouthDown = Ref<GameObject>(muzzle->TryGetChild(LowerJaw));
            self->jawUp_.node = self->mouthUp;
            self->jawDown_.node = self->mouthDown;
        }
    while (self) {
        self->mouthAngle = float(MouthOpening());
        co_await MouthWait;
    }
}

Vec2 SampleMotion::PointerOnBody(Vec2 pixels) const {
    const Vec2 canvas = Canvas::ScreenToCanvas(pixels);
    const CameraView* view = seenThrough_.TryGet();
    const Camera* camera = view ? view->camera.TryGet() : nullptr;
    if (!camera) return canvas;
    const Rect shown = view->WorldBounds();
    if (shown.width <= 0 || shown.height <= 0) return canvas;
    const Vec3 world = camera->ViewportToWorldPoint(
        {(canvas.x - shown.x) / shown.width, (canvas.y - shown.y) / shown.height, camera->nearClip});
    return {world.x, world.y};
}

void SampleMotion::PollPointer() {
    const bool touchable = gameObject().layer() == Canvas::UiLayer || seenThrough_;
    if (!followPointer_ || animOption == AnimOption::DisableTouch || !touchable) return;
    if (Input::GetMouseButton(Input::LeftButton)) {
        TouchOn(Input::mousePosition());
        pointerHeld_ = true;
    } else if (pointerHeld_) {
        pointerHeld_ = false;
        TouchOff();
    }
}

void SampleMotion::Update() {
    // What the offsets wrote last frame goes back first, so that the animation poses clean bones
    // and an axis it does not key does not gather the offsets frame by frame.
    for (Bone* bone : {&head_, &spine1_, &spine0_, &jawUp_, &jawDown_})
        if (GameObject* node = bone->node.TryGet())
            if (math::Approximately(node->localRotation(), bone->written))
                node->SetLocalRotation(bone->animated);
    PollPointer();
}

bool SampleMotion::Undisturbed() const {
    const Animator* anim = myBody._anim.TryGet();
    return !anim || (anim->currentState() == Idle && !anim->IsInTransition());
}

void SampleMotion::LateUpdate() {
    if (!myBody._headBone || gameObject().position().y > ParkedHeight) return;
    const bool undisturbed = Undisturbed();
    if (!undisturbed) {
        touchMode = LookAround;
        targetDir = targetYaw = targetRoll = 0;
    }
    const float delta = Time::deltaTime();
    Steer(delta);
    TurnBones();
    if (undisturbed && !specialMotion) MoveHipsAndMouth(delta);
}

void SampleMotion::Steer(float delta) {
    float t = FollowRate * delta;
    float spineRollTarget = 0;
    switch (touchMode) {
    case Looking:
        t *= LookFactor;
        curRoll = Follow(curRoll, targetRoll, t);
        curYaw = Follow(curYaw, targetYaw, t);
        curDir = Follow(curDir, targetDir, t);
        curSpineDir = Follow(curSpineDir, targetSpineDir, t);
        spineRollTarget = targetSpineRoll;
        break;
    case Touching: {
        const float roll = touchDistance * float(dir) * RollPerUnit;
        t *= TouchFactor;
        curRoll = Follow(curRoll, roll, t);
        curYaw = Follow(curYaw, dy, t);
        curDir = Follow(curDir, FacingOffset(gameObject()) + TurnByRoll * roll, t);
        curSpineDir = Follow(curSpineDir, roll * gapY, t);
        spineRollTarget = SpineRollByRoll * roll;
        break;
    }
    default:
        curRoll = Follow(curRoll, 0, t);
        curYaw = Follow(curYaw, targetYaw, t);
        curDir = Follow(curDir, targetDir, t);
        curSpineDir = Follow(curSpineDir, 0, t);
        break;
    }
    curSpineRoll = Follow(curSpineRoll, spineRollTarget, t);
}

void SampleMotion::Remember(Bone& bone) {
    GameObject* node = bone.node.TryGet();
    if (!node) return;
    const Quat now = node->localRotation();
    // Unchanged since the offset was written: the animation left this bone alone this frame.
    if (!math::Approximately(now, bone.written)) bone.animated = now;
}

void SampleMotion::Turn(Bone& bone, Quat offset) {
    GameObject* node = bone.node.TryGet();
    if (!node) return;
    bone.written = bone.animated * offset;
    node->SetLocalRotation(bone.written);
}

// The nod counts the pose's own tilt in: the idle clip already tips the head up, and the head looks
// no further than NodLimit from level either way.
float SampleMotion::LimitedNod() const {
    // The pose's pitch about the bone's right axis: positive tips the face down.
    float poseDown = math::ToEuler(head_.animated).x;
    if (poseDown > HalfTurn) poseDown -= FullTurn;
    return math::Clamp(curYaw, poseDown - NodLimit, poseDown + NodLimit);
}

void SampleMotion::TurnBones() {
    // The rig's bones share the body's axes: y up, z forward. Facing the viewer, a positive turn
    // looks to the viewer's right, a positive nod looks up and a positive roll leans right.
    const Vec3 up(0, 1, 0), right(1, 0, 0), forward(0, 0, 1);
    for (Bone* bone : {&head_, &spine1_, &spine0_})
        Remember(*bone);
    Turn(head_, math::AngleAxis(-curDir, up) * math::AngleAxis(-LimitedNod(), right) *
                    math::AngleAxis(curRoll, forward));
    Turn(spine1_, math::AngleAxis(-curSpineDir, up) * math::AngleAxis(curSpineRoll, forward));
    Turn(spine0_, math::AngleAxis(-LowerSpineShare * curSpineDir, up) *
                      math::AngleAxis(LowerSpineShare * curSpineRoll, forward));
}

void SampleMotion::MoveHipsAndMouth(float delta) {
    const Vec3 right(1, 0, 0);
    if (legL) legL->SetLocalPosition(legL_pos - right * curSpineRoll * ThighShift);
    if (legR) legR->SetLocalPosition(legR_pos + right * curSpineRoll * ThighShift);
    if (rootBone) rootBone->SetLocalPosition(root_pos - right * curSpineRoll * RootShift);
    curMouthAngle = math::MoveTowards(curMouthAngle, mouthAngle, MouthRate * delta);
    const Vec3 forward(0, 0, 1);
    for (Bone* jaw : {&jawUp_, &jawDown_})
        Remember(*jaw);
    Turn(jawUp_, math::AngleAxis(UpperJawStep * curMouthAngle, forward));
    Turn(jawDown_, math::AngleAxis(LowerJawStep * curMouthAngle, forward));
}

} // namespace mb
