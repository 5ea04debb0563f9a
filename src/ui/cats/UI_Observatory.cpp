/*
 * Runs the observatory screen, where a cat waits at a door, walks in and is sent up into the night
 * to come back changed. OnStartUI sets the scene outside, OpenDoor starts the walk in, StartShow
 * plays the show, and CloseAction walks the cat out again before the screen may close. The long
 * movements are routines that advance a frame at a time and test after a wait that the screen
 * still exists. ConvertStart and Skip both end in ConvertFinish, so the room is put back the same
 * way whether the show was watched or cut short. The flags isInside, showing and walkLocked record
 * how far things have got, and the closing code depends on them.
 */
#include "ui/cats/UI_Observatory.h"

#include "cats/SampleBodies.h"
#include "cats/SampleMotion.h"
#include "economy/RewardTitles.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "flow/ExtraCam.h"
#include "flow/SoundManager.h"
#include "foundation/AssetManager.h"
#include "foundation/BALANCE.h"
#include "foundation/Ids.h"
#include "foundation/Localization.h"
#include "foundation/MotionHelpers.h"
#include "foundation/Singleton.h"
#include "foundation/TimedActions.h"
#include "foundation/defRewardType.h"
#include "stage/WorkRegistry.h"
#include "ui/cats/ScreenBits.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

namespace mb {
namespace {

// An object at namespace scope, so the names are registered during static initialisation without a
// call from anywhere in the file.
const RegisterComponent<UI_Observatory>
    registration("UI_Observatory", {{"OnStartUI", &UI_Observatory::OnStartUI},
                                    {"OnCloseUI", &UI_Observatory::OnCloseUI},
                                    {"OnCloseButton", &UI_Observatory::OnCloseButton},
                                    {"UIOn_SelectCat", &UI_Observatory::UIOn_SelectCat},
                                    {"OpenDoor", &UI_Observatory::OpenDoor},
                                    {"Skip", &UI_Observatory::Skip},
                                    {"NextSlot", &UI_Observatory::NextSlot},
                                    {"PrevSlot", &UI_Observatory::PrevSlot},
                                    {"ChangeNewCat", &UI_Observatory::ChangeNewCat},
                                    {"ChangeNewLook", &UI_Observatory::ChangeNewLook},
                                    {"ChangeNewLookAds", &UI_Observatory::ChangeNewLookAds},
                                    {"ChangeNewSkill", &UI_Observatory::ChangeNewSkill},
                                    {"UIOn_MiniPopup", &UI_Observatory::UIOn_MiniPopup},
                                    {"UIOn_SkillInfo", &UI_Observatory::UIOn_SkillInfo},
                                    {"OpenURL_GachaInfo", &UI_Observatory::OpenURL_GachaInfo}});

// Where things stand, in the observatory stage's units.
const Vec3 OutsideSpot{0, -0.46f, -1}, DoorSpot{0, -0.4f, -1}, InsideWalk{0, -0.54f, -1},
    InsideSpot{0, -0.34f, 1};
// The star rug's stops, in the building's canvas units: hidden below the ground outside, rising under
// the cat with the zoom.
const Vec3 PlaneOut{0, -1500, 0}, PlaneStart{0, -1200, 0}, PlaneIn{0, -480, 0};
const Vec3 PlaneStartScale{1.1f, 1.15f, 1};
constexpr float PlaneInScale = 0.78f;
// The zoom runs from 1 to 1.3 at 0.2 a second, so the way in takes 1.5 seconds. The other values
// of the walk are tied to this span.
constexpr float BuildingOut = 0.9f, BuildingIn = 1.2f, ZoomTarget = 1.3f, ZoomSpeed = 0.2f;
// The last two are zoom values, not seconds: the front begins to fade at 1.12, after 0.6 seconds
// of zoom, and the cat starts its run at 1.2, after one second.
constexpr float WalkToDoor = 0.2f, RunAfterZoom = 1.2f, FrontFadeFrom = 1.12f;
constexpr float CatInScale = 1.1f, CatRunScale = 0.9f;
const Vec3 CatInTilt{-20, 0, 0}, CatRunTilt{-30, 0, 0};
// GoOut uses the walking speed twice: multiplied by WorldUnit for positions, and as it stands for
// scales, which therefore settle within a few frames.
constexpr float WalkOutSpeed = 10, FrontFadeSpeed = 4;
// Degrees a second: a full turn takes 18 seconds at rest and 0.9 seconds during the show.
constexpr float BallWalkSpeed = 20, BallShowSpeed = 400;
const Color ShowTint{0.6f, 0.6f, 0.8f, 1};
// Measured in stage units, like the star's heights. The room drops ten units at thirty a second,
// so it is out of the way in a third of a second.
constexpr float DescentDepth = -10, DescentSpeed = 30, ReturnSpeed = 30;
const Vec3 StarHigh{0, 1.2f, -10}, StarLow{0, 0, -10}, StarImpact{0, -2.7f, -10};
constexpr float StarFallSpeed = 1, StarReturnSpeed = 6;
const Vec3 DashHigh{0, 4, -10}, DashLow{0, -4, -10};
constexpr float SkillSpan = 100, SkillPopScale = 3, SkillPopSpeed = 40;
constexpr int HappyEyes = 2, PlainEyes = 0;
constexpr int TitleY = 550;
constexpr float CatDepth = 100;
// ShowSkill hands the address of one of these to a delayed action that can outlast the routine, so
// they have to stay at namespace scope.
const WaitSeconds Wait02{0.2f}, Wait03{0.3f}, Wait05{0.5f}, Wait1{1}, Wait2{2};
constexpr float HomingTime = 1.5f;

// Turns stage units into canvas units and replaces the depth with a fixed one. The z written in
// OutsideSpot or InsideSpot therefore has no effect, and the cat moves in one plane.
Vec3 CatSpot(Vec3 world) {
    return {world.x * UI_Observatory::WorldUnit, world.y * UI_Observatory::WorldUnit, CatDepth};
}

// The same conversion for the room's own parts, with depth 0 in place of the z of the star and
// dash positions.
Vec3 Local(Vec3 world) {
    return {world.x * UI_Observatory::WorldUnit, world.y * UI_Observatory::WorldUnit, 0};
}

// The object is switched on first, so an effect that is inactive in the stage still plays.
void Play(const Ref<ParticleSystem>& system) {
    if (ParticleSystem* p = system.TryGet()) {
        p->gameObject().SetActive(true);
        p->Play();
    }
}

void StopClear(const Ref<ParticleSystem>& system) {
    if (ParticleSystem* p = system.TryGet()) {
        p->Stop();
        p->Clear();
    }
}

void SetScale(const Ref<GameObject>& object, Vec3 scale) {
    if (GameObject* o = object.TryGet()) o->SetLocalScale(scale);
}

Vec3 ScaleOf(const Ref<GameObject>& object) {
    GameObject* o = object.TryGet();
    return o ? o->localScale() : Vec3(1);
}

// A missing object reads as standing at the origin, just as ScaleOf reads it as unscaled.
Vec3 PosOf(const Ref<GameObject>& object) {
    GameObject* o = object.TryGet();
    return o ? o->localPosition() : Vec3(0);
}

void SetPos(const Ref<GameObject>& object, Vec3 pos) {
    if (GameObject* o = object.TryGet()) o->SetLocalPosition(pos);
}

// Asks Exists before Instance, so this screen does not call for the sample cat when there is none.
// Callers get null and leave the cat out.
SampleBodies* Bodies() {
    return SampleBodies::Exists() ? &SampleBodies::Instance() : nullptr;
}

void CatMotion(const char* state, float fade) {
    if (SampleBodies* bodies = Bodies()) bodies->SetSampleBodyMotion(state, fade, false);
}

} // namespace

void UI_Control::UIOn_Observatory() {
    Open(eGUISetID::Observatory);
}

void UI_Observatory::Awake() {
    myWork = WorkRegistry::Instance().GetWork(defWorkIndex::Observatory);
    if (GameObject* og = observatory_og.TryGet()) {
        // The screen works on a copy and switches the template off. FindParts has to search the
        // copy, since parts found in the template would belong to the hidden building.
        GameObject* building = GameObject::Instantiate(*og, stage ? stage.TryGet() : og->parent());
        building->SetName("observatory");
        building->SetActive(true);
        og->SetActive(false);
        observatory = building;
        FindParts(*building);
    }
    skillPrice = BigNumber(1, Singleton<BALANCE>::Instance().SkillOptionPrice);
    mb::Show(ltv_Root, false);
}

// Binds the building's parts by path, except the door and the outside signs, which are children 0
// and 2. Renaming or reordering children in the template breaks the binding. A part that is not
// found leaves an empty reference, which the helpers above pass over.
void UI_Observatory::FindParts(GameObject& building) {
    auto part = [&building](const char* path) { return Ref<GameObject>(building.Find(path)); };
    auto system = [&building](const char* path) {
        GameObject* at = building.Find(path);
        return Ref<ParticleSystem>(at ? at->GetComponent<ParticleSystem>() : nullptr);
    };
    auto sprite = [&building](const char* path) {
        GameObject* at = building.Find(path);
        return Ref<Sprite>(at ? at->GetComponent<Sprite>() : nullptr);
    };
    if (GameObject* door = building.TryGetChild(0)) {
        door->SetActive(true);
        doorAnim = door->GetComponent<ClipPlayer>();
    }
    set_room = part("room");
    set_innerBg = part("room/innerBg");
    set_core = part("room/innerBg/core");
    ball = part("room/innerBg/core/ball");
    set_planeRoot = part("room/plane");
    mainStar = part("room/star");
    set_beam = part("room/beam");
    set_extUI = Ref<GameObject>(building.TryGetChild(2));
    spr_sky = sprite("sky");
    spr_innerBg = sprite("room/innerBg/wall");
    spr_front = sprite("front");
    spr_doorLeft = sprite("door/left");
    spr_doorRight = sprite("door/right");
    spr_ground = sprite("extUI");
    spr_core = sprite("room/innerBg/core/pedestal");
    pt_colume = system("room/effects/column/pt");
    pt_dash = system("room/effects/dash/pt");
    pt_whiteOut = system("room/effects/whiteOut/pt");
    pt_homing = system("room/effects/homing/pt");
    pt_catColor = system("room/effects/catColor/pt");
    pt_explode = system("room/effects/explode/pt");
    pt_catStar = system("room/effects/catStar/pt");
}

// Gives the parent of the sample body, which is what the walks move, turn and scale. The routines
// ask for it again after a wait, because a pointer kept from an earlier frame may no longer be
// valid.
GameObject* UI_Observatory::CatRoot() const {
    SampleBodies* bodies = Bodies();
    GameObject* inner = bodies ? bodies->d_sampleBody.TryGet() : nullptr;
    return inner ? inner->parent() : nullptr;
}

void UI_Observatory::PlayDoor(const char* clip) {
    if (ClipPlayer* door = doorAnim.TryGet()) door->Play(clip);
}

void UI_Observatory::SetTint(Color color) {
    // The tint leaves each sprite's own alpha alone: the room's walls fade in as the front fades out.
    for (const Ref<Sprite>& sprite : {spr_innerBg, spr_core, spr_sky})
        if (Sprite* s = sprite.TryGet()) s->SetColor(Color{color.r, color.g, color.b, s->color.a});
}

// The front and the inner walls are faded against each other: at 0.25 the front is nearly gone and
// the walls stand at 0.75. At 0 the front's sprites are switched off altogether, and a later call
// above 0 brings them back.
void UI_Observatory::SetFrontAlpha(float alpha) {
    for (const Ref<Sprite>& sprite : {spr_front, spr_doorLeft, spr_doorRight, spr_ground})
        if (Sprite* s = sprite.TryGet()) {
            s->SetAlpha(alpha);
            s->gameObject().SetActive(alpha > 0);
        }
    if (Sprite* walls = spr_innerBg.TryGet()) walls->SetAlpha(1 - alpha);
}

void UI_Observatory::OnStartUI() {
    // Everything a walk or a show can move, fade or hide is set again here, because the last visit
    // may have been closed halfway through either.
    SetScale(observatory, Vec3(BuildingOut));
    mb::Show(observatory, true);
    PlayDoor("door_idle");
    SetPos(set_innerBg, Vec3(0));
    SetScale(set_innerBg, Vec3(1));
    mb::Show(set_innerBg, false);
    SetFrontAlpha(1);
    SetPos(set_planeRoot, PlaneOut);
    SetScale(set_planeRoot, Vec3(1));
    mb::Show(set_planeRoot, true);
    SetTint(Color::White());
    for (const Ref<GameObject>& hidden : {set_bts, bt_open, mainStar, set_beam, bt_skip})
        mb::Show(hidden, false);
    if (GameObject* row = set_skill.TryGet(); row && row->parent()) row->parent()->SetActive(false);
    mb::Show(set_extUI, true);
    mb::Show(bt_select, true);
    SetText(lb_catType, "");
    isInside = false;
    showing = false;
    UI_Stage* hud = UI_Stage::Instance();
    // OnCloseUI empties myUnit, so a cat stands here only if one was chosen before the screen
    // opened. With a cat the guide points at the open button, without one at the button that
    // selects a cat.
    if (myUnit)
        ShowUnit();
    else if (hud)
        hud->ShowGuideOn(bt_select.TryGet(), 0, false);
    if (hud)
        hud->ShowTitleOn("OBSERVATORY",
                         RewardTitles::Instance()
                             .GetRewardTitle(defRewardType::BUILD, defWorkIndex::Observatory, false)
                             .first,
                         TitleY, false);
    // The name plate hangs over the door for the cat that waits there.
    const bool named = myUnit && myUnit->_data && !myUnit->_data->_name.empty();
    mb::Show(msg_outDoor, named);
    if (GameObject* plate = msg_outDoor.TryGet())
        if (GameObject* label = plate->TryGetChild(1))
            if (Label* name = label->GetComponentInChildren<Label>(true))
                name->SetText(myUnit && myUnit->_data ? myUnit->_data->_name : "");
    StopCoroutine(coTimeFlow);
    coTimeFlow = StartCoroutine(TimeFlow(this), "UI_Observatory.TimeFlow");
}

// Dresses the sample cat as myUnit and stands it at the door. Only here does the open button
// appear when the screen starts, so the door cannot be opened from it without a cat.
void UI_Observatory::ShowUnit() {
    SampleBodies* bodies = Bodies();
    if (!bodies || !myUnit) return;
    bodies->RefreshSampleCat(*myUnit, true, true);
    bodies->SetSampleBodyParent(cat_spot.TryGet());
    // A walk in leaves the cat at 0.9, and that scale would otherwise carry over to the next cat.
    if (GameObject* root = CatRoot()) root->SetLocalScale(Vec3(1));
    // The cat stands here without its pet. The reference is emptied straight after, so that it
    // does not go on naming a destroyed object.
    if (GameObject* pet = bodies->sampleBody_Cat._petTrans.TryGet()) GameObject::Destroy(pet);
    bodies->sampleBody_Cat._petTrans = {};
    CatMotion("idle0", 0);
    bodies->SetSampleCatTransform(CatSpot(OutsideSpot), DEFINE::SAMPLEBODY_ROT, true, 0, false);
    mb::Show(bt_open, true);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOn(bt_open.TryGet(), 0, false);
}

void UI_Observatory::OnCloseUI() {
    if (walkLocked) {
        // The walk in was cut short: its last step, which lets the input go, will never run.
        GuiHelpers::DisableInput(false);
        walkLocked = false;
    }
    // The routines are stopped before the cat is reset and parked; one still running would move it
    // or the room again on the next frame.
    for (RoutineHandle* routine :
         {&coWalk, &coConvertStart, &coShakeBg, &coRotateBall, &coTimeFlow, &coSkillSparkle})
        StopCoroutine(*routine);
    showing = false;
    mb::Show(observatory, false);
    // The sample body is shared through a singleton, so it is handed back idle and at its full
    // scale.
    CatMotion("idle0", 0);
    if (GameObject* root = CatRoot()) root->SetLocalScale(Vec3(1));
    if (SampleBodies* bodies = Bodies()) bodies->Park();
    myUnit = nullptr;
    if (UI_Stage* hud = UI_Stage::Instance()) {
        hud->ShowTitleOff();
        hud->ShowGuideOff();
    }
}

void UI_Observatory::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::Observatory);
}

void UI_Observatory::UIOn_SelectCat() {
    UI_Control::Instance().UIOn_UnitsEquip(1);
}

void UI_Observatory::OpenDoor() {
    if (!myUnit) return;
    for (const Ref<GameObject>& hidden : {msg_outDoor, bt_open, set_extUI, bt_select})
        mb::Show(hidden, false);
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowGuideOff();
    // The walk in starts only from outside. GoInside and GoOut share coWalk, so starting one ends
    // the other and the two cannot pull at the cat together.
    if (!isInside) {
        StopCoroutine(coWalk);
        coWalk = StartCoroutine(GoInside(this), "UI_Observatory.GoInside");
    }
    SoundManager::Instance().DoorOpen(0);
    slotIndex = 0;
}

// Walks the cat in: 0.2 seconds towards the door, then the zoom with the front fading and the rug
// rising, then a last step that puts all of it exactly in place.
Routine UI_Observatory::GoInside(Ref<UI_Observatory> self) {
    GameObject* root = self->CatRoot();
    SetPos(self->set_innerBg, Vec3(0));
    self->rotateSpeed = BallWalkSpeed;
    self->StopCoroutine(self->coRotateBall);
    self->coRotateBall = self->StartCoroutine(RotateBall(self), "UI_Observatory.RotateBall");
    float s = 1;
    // Sets the three scales that follow the zoom. At 1.15, halfway to 1.3, the building stands at
    // 0.9 + 0.3 * 0.5 = 1.05 and the core at 0.92 + 0.15 * 0.3 = 0.965.
    auto zoomed = [&self](float zoom, float coreBase) {
        SetScale(self->set_innerBg, Vec3(zoom));
        SetScale(self->set_core, Vec3(coreBase * (0.92f + (zoom - 1) * 0.3f)));
        // The building comes closer with the zoom, from its outside size to its inside one.
        const float share = (zoom - 1) / (ZoomTarget - 1);
        SetScale(self->observatory, Vec3(BuildingOut + (BuildingIn - BuildingOut) * share));
    };
    zoomed(s, 1);
    // The lock and its flag are set and cleared together, so OnCloseUI can tell whether this walk
    // is the one holding the input.
    GuiHelpers::DisableInput(true);
    self->walkLocked = true;
    Vec3 target = CatSpot(DoorSpot);
    float targetScale = CatInScale;
    Quat targetRot = math::Euler(CatInTilt);
    float t = 0;
    bool run = false;
    CatMotion("run", 0.1f);
    // Each frame covers a share of what is left, so the cat eases towards the door without
    // reaching it: at 60 frames a second, twelve steps of 5% make about 46% of the way. The zoom
    // carries on from there.
    while (t < WalkToDoor) {
        const float dt = Time::deltaTime();
        if (root) {
            root->SetLocalPosition(math::Lerp(root->localPosition(), target, math::Clamp01(dt * 3)));
            root->SetLocalRotation(math::Slerp(root->localRotation(), targetRot, dt * 15));
        }
        t += dt;
        co_await WaitFrame{};
        if (!self) co_return;
        root = self->CatRoot();
    }
    CatMotion("idle0", 0.1f);
    self->PlayDoor("door_open");
    mb::Show(self->set_innerBg, true);
    target = CatSpot(InsideWalk);
    const float duration = (ZoomTarget - 1) / ZoomSpeed;
    SetPos(self->set_planeRoot, PlaneStart);
    SetScale(self->set_planeRoot, PlaneStartScale);
    const Vec3 planeFrom = PlaneStart, planeTo = PlaneIn;
    // The exact comparison ends the loop because MoveTowards stops on the target itself instead of
    // passing it.
    while (s != ZoomTarget) {
        const float dt = Time::deltaTime();
        s = math::MoveTowards(s, ZoomTarget, ZoomSpeed * dt);
        zoomed(s, 1);
        // Clamped, so the front stays solid up to 1.12 and is gone at 1.3; at 1.21, halfway
        // between, its alpha is 0.5.
        self->SetFrontAlpha(1 - math::Clamp01((s - FrontFadeFrom) / (ZoomTarget - FrontFadeFrom)));
        // The star rug rises under the cat as the view goes in.
        const float share = (s - 1) / (ZoomTarget - 1);
        SetPos(self->set_planeRoot, math::Lerp(planeFrom, planeTo, share));
        SetScale(self->set_planeRoot, math::Lerp(PlaneStartScale, Vec3(PlaneInScale), share));
        if (root && !run) {
            root->SetLocalPosition(math::Lerp(root->localPosition(), target, math::Clamp01(dt * 6)));
            root->SetLocalScale(math::Lerp(root->localScale(), Vec3(targetScale), math::Clamp01(dt * 6)));
            root->SetLocalRotation(math::Slerp(root->localRotation(), targetRot, dt * 20));
            // One second into the zoom the cat changes from easing towards the middle of the room
            // to the timed run below. The flag makes the change happen once.
            if (s > RunAfterZoom) {
                run = true;
                target = CatSpot(InsideSpot);
                targetScale = CatRunScale;
                targetRot = math::Euler(CatRunTilt);
                CatMotion("run", 0.1f);
            }
        } else if (root) {
            // The run to the rug keeps pace with what is left of the zoom.
            const float left = std::max((ZoomTarget - s) / ZoomSpeed, dt);
            // With 100 units to go, half a second left and a frame of 0.02 seconds, the step is
            // 100 * 0.02 / 0.5 = 4. The time left is never taken as less than one frame, so the
            // last step covers the whole rest and nothing is divided by zero.
            root->SetLocalPosition(math::MoveTowards(
                root->localPosition(), target, math::Distance(root->localPosition(), target) * dt / left));
            root->SetLocalScale(
                math::MoveTowards(root->localScale(), Vec3(targetScale),
                                  math::Distance(root->localScale(), Vec3(targetScale)) * dt / left));
            root->SetLocalRotation(math::Slerp(root->localRotation(), targetRot, dt * 20));
        }
        co_await WaitFrame{};
        if (!self) co_return;
        root = self->CatRoot();
    }
    (void)duration;
    // Final values are written outright, so the rug and the cat end in the same place whatever the
    // frame rate was.
    SetPos(self->set_planeRoot, planeTo);
    SetScale(self->set_planeRoot, Vec3(PlaneInScale));
    if (root) {
        root->SetLocalPosition(target);
        root->SetLocalScale(Vec3(targetScale));
    }
    CatMotion("idle0", 0.2f);
    self->ShowUI(false);
    GuiHelpers::DisableInput(false);
    self->walkLocked = false;
    // Set last. Until then CloseAction treats the cat as still outside and lets the screen close,
    // and OnCloseUI releases the input.
    self->isInside = true;
}

// Returns true when the close request is dealt with here and the screen should stay. During the
// show it does nothing else, from inside it first walks the cat out, and from outside it returns
// false.
bool UI_Observatory::CloseAction() {
    if (showing) return true;
    if (isInside) {
        StopCoroutine(coWalk);
        coWalk = StartCoroutine(GoOut(this), "UI_Observatory.GoOut");
        return true;
    }
    return false;
}

// Undoes GoInside, starting from wherever things stand at the moment. The cat's arrival ends the
// loop; the scales, the rug and the front move at their own speeds and are set to their final
// values afterwards.
Routine UI_Observatory::GoOut(Ref<UI_Observatory> self) {
    mb::Show(self->set_bts, false);
    const Vec3 target = CatSpot(OutsideSpot);
    const Quat targetRot = DEFINE::SAMPLEBODY_ROT;
    CatMotion("run", 0.1f);
    const float step = WalkOutSpeed * WorldUnit;
    float front = 0;
    // Without a sample cat the loop is left at once, and the lines after it still put the building
    // into its outside state.
    while (GameObject* root = self->CatRoot()) {
        if (root->localPosition() == target) break;
        const float dt = Time::deltaTime();
        root->SetLocalPosition(math::MoveTowards(root->localPosition(), target, step * dt));
        root->SetLocalRotation(math::Slerp(root->localRotation(), targetRot, dt * 20));
        root->SetLocalScale(math::MoveTowards(root->localScale(), Vec3(1), WalkOutSpeed * dt));
        SetScale(self->observatory,
                 math::MoveTowards(ScaleOf(self->observatory), Vec3(BuildingOut), WalkOutSpeed * dt));
        SetScale(self->set_innerBg,
                 math::MoveTowards(ScaleOf(self->set_innerBg), Vec3(1), WalkOutSpeed * dt));
        SetScale(self->set_planeRoot,
                 math::MoveTowards(ScaleOf(self->set_planeRoot), Vec3(1), WalkOutSpeed * dt));
        SetPos(self->set_planeRoot, math::MoveTowards(PosOf(self->set_planeRoot), PlaneOut, step * dt));
        // Reaches 1 in a quarter of a second, bringing the front back while the inner walls fade.
        front = math::MoveTowards(front, 1, FrontFadeSpeed * dt);
        self->SetFrontAlpha(front);
        co_await WaitFrame{};
        if (!self) co_return;
    }
    SetScale(self->set_innerBg, Vec3(1));
    SetScale(self->set_planeRoot, Vec3(1));
    SetPos(self->set_planeRoot, PlaneOut);
    self->SetFrontAlpha(1);
    if (GameObject* root = self->CatRoot()) root->SetLocalRotation(targetRot);
    CatMotion("idle0", 0.1f);
    self->PlayDoor("door_close");
    SoundManager::Instance().DoorClose(0);
    // The room stays visible behind the door for 0.3 seconds while it closes, and is hidden
    // afterwards.
    co_await Wait03;
    if (!self) co_return;
    mb::Show(self->set_innerBg, false);
    mb::Show(self->bt_open, true);
    mb::Show(self->bt_select, true);
    SetScale(self->observatory, Vec3(BuildingOut));
    mb::Show(self->set_extUI, true);
    mb::Show(self->msg_outDoor, self->myUnit && self->myUnit->_data && !self->myUnit->_data->_name.empty());
    // Cleared only when the outside is complete again; from here on CloseAction lets the screen
    // close and OpenDoor can start a new walk.
    self->isInside = false;
}

// Turns the ball until the routine is stopped or the screen is gone. The speed is read each frame,
// so the show changes it by writing rotateSpeed, without a restart.
Routine UI_Observatory::RotateBall(Ref<UI_Observatory> self) {
    while (self) {
        if (GameObject* orb = self->ball.TryGet())
            orb->SetLocalRotation(orb->localRotation() *
                                  math::Euler(0, 0, Time::deltaTime() * self->rotateSpeed));
        co_await WaitFrame{};
    }
}

void UI_Observatory::StartShow() {
    StopCoroutine(coConvertStart);
    coConvertStart = StartCoroutine(ConvertStart(this), "UI_Observatory.ConvertStart");
}

// The whole show as one timed sequence: gathering light, take-off, the falling star with its line
// of text, the strike, and the changed cat. Skip can stop it at any wait, so whatever it hides or
// moves has to be put back by ConvertFinish or by Skip itself.
Routine UI_Observatory::ConvertStart(Ref<UI_Observatory> self) {
    mb::Show(self->set_bts, false);
    mb::Show(self->bt_skip, true);
    self->rotateSpeed = BallShowSpeed;
    // From here CloseAction refuses to leave and Skip is allowed to act.
    self->showing = true;
    Play(self->pt_whiteOut);
    self->StopCoroutine(self->coShakeBg);
    // Five seconds is longer than needed: the take-off stops the shaking after about 2 + 0.5 + 1.5
    // + 0.2 = 4.2 seconds.
    self->coShakeBg = self->StartCoroutine(ShakeBg(self, 5, 0.05f, 0.05f), "UI_Observatory.ShakeBg");
    SoundManager::Instance().AudioPlay("magical_whoosh", 0.5f);
    co_await Wait2;
    if (!self) co_return;

    // Sparks close in on the cat from all round; the room takes the starlight's colour meanwhile.
    if (ParticleSystem* homing = self->pt_homing.TryGet()) {
        homing->Clear();
        homing->gameObject().SetActive(true);
        homing->Play();
    }
    co_await Wait05;
    if (!self) co_return;

    Play(self->pt_catColor);
    Color tint = Color::White();
    self->SetTint(tint);
    for (float waited = 0; waited < HomingTime;) {
        const float dt = Time::deltaTime();
        waited += dt;
        // Blends from the current tint, not from white, so the change slows down as it goes. After
        // 1.5 seconds it is about 78% done, with red near 0.69 on its way to 0.6.
        tint = Color::Lerp(tint, ShowTint, dt);
        self->SetTint(tint);
        co_await WaitFrame{};
        if (!self) co_return;
    }
    if (ParticleSystem* glow = self->pt_whiteOut.TryGet()) glow->Stop();
    Play(self->pt_colume);
    co_await Wait02;
    if (!self) co_return;

    // Up into the night.
    SoundManager::Instance().AudioPlay("flyHigh", 0);
    if (ParticleSystem* dash = self->pt_dash.TryGet()) {
        // The dash effect serves both directions: placed high and turned round for the flight up,
        // placed low and upright for the return.
        dash->gameObject().SetLocalPosition(Local(DashHigh));
        dash->gameObject().SetLocalRotation(math::Euler(0, 0, 180));
    }
    Play(self->pt_dash);
    mb::Show(self->set_planeRoot, false);
    // The cat is taken away while the room drops out of view. ConvertFinish fetches it again with
    // its new looks.
    if (SampleBodies* bodies = Bodies()) bodies->Park();
    if (GameObject* orb = self->ball.TryGet())
        if (GameObject* shine = orb->TryGetChild(0)) shine->SetActive(false);
    if (ParticleSystem* color = self->pt_catColor.TryGet()) color->Stop();
    StopClear(self->pt_whiteOut);
    mb::Show(self->set_beam, true);
    self->StopCoroutine(self->coShakeBg);

    while (PosOf(self->set_innerBg).y > DescentDepth * WorldUnit) {
        SetPos(self->set_innerBg,
               PosOf(self->set_innerBg) - Vec3(0, DescentSpeed * WorldUnit * Time::deltaTime(), 0));
        co_await WaitFrame{};
        if (!self) co_return;
    }
    Play(self->pt_catStar);
    co_await Wait2;
    if (!self) co_return;

    // A star falls back with the result.
    SoundManager::Instance().AudioPlay("shootingStar", 0);
    mb::Show(self->set_beam, false);
    GameObject* star = self->mainStar.TryGet();
    if (star) {
        star->SetActive(true);
        star->SetLocalPosition(Local(StarHigh));
        if (GameObject* trail = star->TryGetChild(0))
            if (auto* p = trail->GetComponent<ParticleSystem>()) {
                p->Clear();
                p->Play();
            }
    }
    Label* line = self->lb_catType.TryGet();
    if (line) {
        // Made transparent before the text is set, so the line stays unseen until the fade a
        // second later.
        line->SetAlpha(0);
        std::string text;
        // Slots 0 and 2 choose the line by the level of the cat's first skill, the others by the
        // cat's type. A first skill of level 3 gives "story_summon3", and type 4 in slot 1 gives
        // "catType_summon4". A cat without skills counts as level 1.
        const bool catOrSkill = self->slotIndex == 0 || self->slotIndex == 2;
        if (self->myUnit && self->myUnit->_data) {
            if (!catOrSkill) {
                text = Localization::Get("catType_summon" + std::to_string(self->myUnit->_data->_type));
            } else {
                const auto& skills = self->myUnit->_data->_skill;
                const int level = skills.Empty() ? 1 : skills.begin()->second;
                text = Localization::Get("story_summon" + std::to_string(level));
            }
        }
        line->SetText(text);
    }
    co_await Wait1;
    if (!self) co_return;
    for (float a = 0; a < 1;) {
        a = math::MoveTowards(a, 1, Time::deltaTime());
        if (Label* label = self->lb_catType.TryGet()) label->SetAlpha(a);
        co_await WaitFrame{};
        if (!self) co_return;
    }
    co_await Wait05;
    if (!self) co_return;

    SoundManager::Instance().AudioPlay("meteo", 0);
    // The star is looked up again each frame, and the loop also ends if it has gone. From 1.2
    // units at one unit a second the fall takes 1.2 seconds, enough for the text to fade out in
    // one.
    while ((star = self->mainStar.TryGet()) && star->localPosition().y > 0) {
        const float dt = Time::deltaTime();
        star->SetLocalPosition(
            math::MoveTowards(star->localPosition(), Local(StarLow), StarFallSpeed * WorldUnit * dt));
        if (Label* label = self->lb_catType.TryGet())
            label->SetAlpha(math::MoveTowards(label->color.a, 0, dt));
        co_await WaitFrame{};
        if (!self) co_return;
    }
    SetText(self->lb_catType, "");
    if (ParticleSystem* dash = self->pt_dash.TryGet()) {
        dash->gameObject().SetLocalPosition(Local(DashLow));
        dash->gameObject().SetLocalRotation(Quat(1, 0, 0, 0));
    }
    Play(self->pt_dash);
    // The room's return ends this loop, not the star: the room needs a third of a second for its
    // ten units, while the star keeps falling beside it.
    while (PosOf(self->set_innerBg).y < 0) {
        const float dt = Time::deltaTime();
        if (GameObject* s = self->mainStar.TryGet())
            s->SetLocalPosition(
                math::MoveTowards(s->localPosition(), Local(StarImpact), StarReturnSpeed * WorldUnit * dt));
        SetPos(self->set_innerBg,
               math::MoveTowards(PosOf(self->set_innerBg), Vec3(0), ReturnSpeed * WorldUnit * dt));
        co_await WaitFrame{};
        if (!self) co_return;
    }

    // The strike shakes the camera, and the room drawn on the screen with it.
    if (ExtraCam* camera = ExtraCam::Instance()) camera->ShakeExtraCam();
    if (GameObject* room = self->set_room.TryGet())
        MotionHelpers::Instance().ShakeTrans(*room, Vec3(0, 24, 0), 12, 8, nullptr, -0.5f);
    Play(self->pt_explode);
    SoundManager::Instance().AudioPlay("impact", 0);
    // Has to come before the shake motion below, because the cat was parked at take-off and is
    // only put back here.
    self->ConvertFinish();
    mb::Show(self->set_planeRoot, true);
    self->PlayDoor("door_shake");
    co_await Wait05;
    if (!self) co_return;
    CatMotion("shake", 0);
    // Only slot 0 presents the skills one by one; the other slots go straight to the buttons.
    if (self->slotIndex == 0) {
        co_await ShowSkill(self);
        if (!self) co_return;
    }
    if (GameObject* row = self->set_skill.TryGet(); row && row->parent()) row->parent()->SetActive(false);
    // Skip passes ShowUI the same condition, so both ways out of the show lead to the same screen.
    // A change here belongs there too.
    self->ShowUI(self->slotIndex == 0 || self->slotIndex == 2);
}

void UI_Observatory::ConvertFinish() {
    // ShakeBg moves both the room and the cat, so it must stop before they are put back below.
    StopCoroutine(coShakeBg);
    if (SampleBodies* bodies = Bodies(); bodies && myUnit) {
        // Reads myUnit afresh, so the cat appears with whatever the change has given it.
        bodies->RefreshSampleCat(*myUnit, true, true);
        bodies->SetSampleBodyParent(cat_spot.TryGet());
        bodies->SetSampleCatTransform(CatSpot(InsideSpot), DEFINE::SAMPLEBODY_ROT, true, 0, false);
        if (GameObject* root = CatRoot()) root->SetLocalScale(Vec3(CatRunScale));
    }
    SetPos(set_innerBg, Vec3(0));
    rotateSpeed = BallWalkSpeed;
    if (GameObject* orb = ball.TryGet())
        if (GameObject* shine = orb->TryGetChild(0)) shine->SetActive(true);
    // Stopped and cleared, so that particles already in the air vanish at once when the show is
    // skipped.
    for (const Ref<ParticleSystem>& system : {pt_whiteOut, pt_dash, pt_homing, pt_catColor, pt_catStar})
        StopClear(system);
    SetTint(Color::White());
    mb::Show(bt_skip, false);
    SetText(lb_catType, "");
}

void UI_Observatory::Skip() {
    if (!showing) return;
    // The sequence is stopped before the clean-up; otherwise its next step would start effects
    // again in a finished room.
    StopCoroutine(coConvertStart);
    ConvertFinish();
    // A skip after the launch still puts the rug back and takes the beam and the star away.
    mb::Show(set_planeRoot, true);
    mb::Show(set_beam, false);
    mb::Show(mainStar, false);
    if (GameObject* row = set_skill.TryGet(); row && row->parent()) row->parent()->SetActive(false);
    ShowUI(slotIndex == 0 || slotIndex == 2);
}

// Shakes the room about its origin and the cat about the place where it stood at the start. It
// puts neither back when the time is up; ConvertFinish does that.
Routine UI_Observatory::ShakeBg(Ref<UI_Observatory> self, float duration, float dy, float wave) {
    GameObject* root = self->CatRoot();
    const Vec3 rest = root ? root->localPosition() : Vec3(0);
    Vec3 offset = Local(Vec3(0, dy, 0));
    float elapsed = 0, flip = 0, v = 0;
    while (elapsed < duration) {
        const float dt = Time::deltaTime();
        elapsed += dt;
        flip += dt;
        // The direction flips each time more than wave seconds have gathered, so 0.05 gives up to
        // about twenty changes a second.
        if (flip > wave) {
            flip = 0;
            offset.y = -offset.y;
        }
        // The pull grows for two seconds: at 60 frames a second, each frame closes about 17% of
        // the gap after one second and 33% from the second on.
        v = math::MoveTowards(v, 20, 10 * dt);
        const float share = math::Clamp01(dt * v);
        SetPos(self->set_innerBg, math::Lerp(PosOf(self->set_innerBg), offset, share));
        // The cat gets a tenth of the room's offset, added to its resting place so that it does
        // not drift.
        if ((root = self->CatRoot()))
            root->SetLocalPosition(math::Lerp(root->localPosition(), rest + offset * 0.1f, share));
        co_await WaitFrame{};
        if (!self) co_return;
    }
}

// Shows the cat's skills one at a time, each popping in with a sparkle, a sound and happy eyes.
// ConvertStart waits for it before bringing up the buttons.
Routine UI_Observatory::ShowSkill(Ref<UI_Observatory> self) {
    GameObject* row = self->set_skill.TryGet();
    if (!row || !self->myUnit || !self->myUnit->_data) co_return;
    if (row->parent()) row->parent()->SetActive(true);
    for (int i = 0; i < row->childCount(); ++i)
        row->GetChild(i)->SetActive(false);
    // A copy, because the loop waits between icons and the unit, or its skills, could change in
    // the meantime.
    const OrderedMap<int, int> skills = self->myUnit->_data->_skill;
    int n = 0;
    for (const auto& [ability, level] : skills) {
        if (!(row = self->set_skill.TryGet())) co_return;
        // Icons from an earlier show, hidden above, are used again by position, and new ones are
        // made only when the row is too short: two icons and three skills make one more.
        GameObject* icon = n < row->childCount() ? row->GetChild(n) : nullptr;
        if (!icon && self->icon_skill_og) icon = GameObject::Instantiate(*self->icon_skill_og, row);
        if (!icon) co_return;
        icon->SetLocalPosition(GuiHelpers::SetIconArrayPosX(int(skills.Size()), n, SkillSpan));
        icon->SetActive(true);
        MotionHelpers::Instance().ScaleTweenTransform(*icon, Vec3(SkillPopScale), Vec3(1), SkillPopSpeed,
                                                      nullptr);
        co_await WaitFrame{};
        if (!self) co_return;
        CatMotion("shake", 0);
        if (SampleBodies* bodies = Bodies()) bodies->SetSampleBodyEyeControl(HappyEyes);
        // The action runs outside this routine and may fire after the screen has closed, so it
        // captures nothing and looks the sample cat up again.
        TimedActions::Instance().DoDelayAction(
            "ShowSkill",
            [] {
                if (SampleBodies* bodies = Bodies()) bodies->SetSampleBodyEyeControl(PlainEyes);
            },
            &Wait05);
        self->SetSkillSlot(icon, ability, level, true);
        ++n;
        if (ParticleSystem* sparkle = self->pt_showSkill.TryGet()) {
            sparkle->gameObject().SetPosition(icon->position());
            sparkle->Play();
        }
        SoundManager::Instance().AudioPlay("show", 0);
        co_await Wait05;
        if (!self) co_return;
    }
    co_await Wait1;
}

// Plays the sparkle over child 1 of the cat row and, for a special skill, over child 2 half a
// second later. There is one sparkle effect for both places, so it has to be moved between them.
Routine UI_Observatory::ShowNewSkillParticle(Ref<UI_Observatory> self, bool existSpecial) {
    co_await Wait02;
    // The buttons may have been hidden during the wait, for example by a new show, and a sparkle
    // would then play over an empty place. The second sparkle is tested the same way.
    if (!self || !self->set_bts || !self->set_bts->activeInHierarchy()) co_return;
    auto sparkleAt = [&self](int child) {
        GameObject* catRow = self->set_catRow.TryGet();
        GameObject* slot = catRow ? catRow->TryGetChild(child) : nullptr;
        ParticleSystem* sparkle = self->pt_showSkill.TryGet();
        if (!slot || !sparkle) return;
        sparkle->gameObject().SetPosition(slot->position());
        sparkle->Play();
    };
    sparkleAt(1);
    if (!existSpecial) co_return;
    co_await Wait05;
    if (self && self->set_bts && self->set_bts->activeInHierarchy()) sparkleAt(2);
}

} // namespace mb
