/*
 * Runs the tower's entrance: a door set shown with the extra camera, a zoom into it and the walk
 * back out. Awake builds the set once and caches its parts; OnStartUI shows it closed and
 * OnCloseUI hides it. OpenDoor starts GoInside, which holds input while it zooms, and CloseAction
 * starts GoOut. isInside turns true at the end of the zoom and false at the end of the walk, and
 * decides which of the two may start; zooming_ tells OnCloseUI whether input is still held.
 */
#include "ui/tower/UI_EnterCatTower.h"

#include "cats/SampleBodies.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "flow/ExtraCam.h"
#include "flow/SoundManager.h"
#include "foundation/Constants.h"
#include "foundation/Localization.h"
#include "ui/framework/GuiHelpers.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/StageCatTower.h"
#include "ui/hud/UI_MainRoot.h"

namespace mb {
namespace {

const RegisterComponent<UI_EnterCatTower> registration("UI_EnterCatTower",
                                                       {{"OnStartUI", &UI_EnterCatTower::OnStartUI},
                                                        {"OnCloseUI", &UI_EnterCatTower::OnCloseUI},
                                                        {"OpenDoor", &UI_EnterCatTower::OpenDoor},
                                                        {"OnCloseButton", &UI_EnterCatTower::OnCloseButton}});

// Child positions within the door set, so the order of its children must match these.
constexpr int DoorChild = 0, RoomChild = 1, OuterChild = 2;
constexpr float ClosedScale = 0.9f, OpenScale = 1.2f;
// The extra camera's view of the door: its pose, zoom and window (the lower two thirds).
constexpr Vec3 CameraPosition{0, -0.05f, -10};
constexpr float CameraSize = 0.6f, ViewHeight = 0.66f;
constexpr int TitleHeight = 550;
// The zoom: the inner room grows from 1 to 1.3 at 0.55 a second; the core grows less.
constexpr float ZoomFrom = 1, ZoomTo = 1.3f, ZoomSpeed = 0.55f, CoreBase = 0.92f, CoreShare = 0.3f;
constexpr float DoorFollow = 6;
// Walking out: the cat's goal, pace and turn, and the wait before the door may open again.
constexpr Vec3 OutsideSpot{0, -0.46f, -1};
constexpr float OutSpeed = 10, OutTurn = 20, OutPause = 3, RunFade = 0.1f;

// Accepts a null parent, so lookups can be chained and a missing level simply yields null.
GameObject* ChildOf(GameObject* parent, int index) {
    return parent ? parent->TryGetChild(index) : nullptr;
}

} // namespace

void UI_Control::UIOn_CatTower_EnterTower() {
    Open(eGUISetID::CatTower_EnterTower);
}

void UI_EnterCatTower::Awake() {
    GameObject* original = enterDoor_og.TryGet();
    // Without an original the Refs set below stay empty, and the other methods skip them through
    // TryGet.
    if (!original) return;
    GameObject* copy = GameObject::Instantiate(*original);
    copy->SetLayerRecursively(PreviewLayer);
    copy->SetPosition(DoorSetPosition);
    enterDoor = Ref<GameObject>(copy);
    GameObject* door = ChildOf(copy, DoorChild);
    if (door) {
        door->SetActive(true);
        doorAnim = Ref<ClipPlayer>(door->GetComponent<ClipPlayer>());
    }
    set_room = Ref<GameObject>(ChildOf(copy, RoomChild));
    set_innerBg = Ref<GameObject>(ChildOf(ChildOf(set_room.TryGet(), 0), 0));
    set_core = Ref<GameObject>(ChildOf(set_innerBg.TryGet(), 0));
    if (GameObject* core = set_core.TryGet()) doorInnerAnim = Ref<Animator>(core->GetComponent<Animator>());
    set_extUI = Ref<GameObject>(ChildOf(copy, OuterChild));
    // The copy stays switched off until OnStartUI shows it.
    copy->SetActive(false);
}

void UI_EnterCatTower::OnStartUI() {
    if (GameObject* set = enterDoor.TryGet()) {
        set->SetLocalScale(Vec3(ClosedScale));
        set->SetActive(true);
    }
    if (ExtraCam* camera = ExtraCam::Instance())
        camera->ExtraCamOn(CameraPosition, Vec3(0), CameraSize, 0, 0, 1, ViewHeight, true);
    if (ClipPlayer* door = doorAnim.TryGet()) door->Play("door_idle");
    if (GameObject* button = bt_open.TryGet()) button->SetActive(true);
    if (GameObject* outer = set_extUI.TryGet()) outer->SetActive(true);
    // Each opening begins outside, however the last visit ended, because OnCloseUI leaves this
    // flag alone.
    isInside = false;
    if (UI_MainRoot* hud = UI_MainRoot::Instance())
        hud->ShowTitleOn(Localization::Get("title_catTower"), "", TitleHeight, true);
    // The inner animator stays off until GoInside enables it together with the opening door.
    if (Animator* inner = doorInnerAnim.TryGet()) inner->SetEnabled(false);
}

void UI_EnterCatTower::OpenDoor() {
    if (GameObject* button = bt_open.TryGet()) button->SetActive(false);
    if (GameObject* outer = set_extUI.TryGet()) outer->SetActive(false);
    // A press during the zoom does not start a second one. The handle is kept so that OnCloseUI
    // can stop the routine.
    if (!isInside && !Routines::IsRunning(goInside_))
        goInside_ = StartCoroutine(GoInside(Ref<UI_EnterCatTower>(this)), "UI_EnterCatTower.GoInside");
    SoundManager::Instance().DoorOpen(0);
}

void UI_EnterCatTower::OnCloseUI() {
    // Closed in mid-zoom (the day's reset closes every screen): the zoom ends with the screen, so
    // the input it held comes back here.
    if (zooming_) {
        zooming_ = false;
        GuiHelpers::DisableInput(false);
    }
    // Once stopped, the routine does not reach its tail, so isInside is not set and
    // StageCatTower::GoInside is not called for a closed screen.
    Routines::Stop(goInside_);
    if (ExtraCam* camera = ExtraCam::Instance()) camera->ExtraCamOff();
    if (GameObject* set = enterDoor.TryGet()) set->SetActive(false);
    if (SampleBodies::Exists()) {
        SampleBodies& bodies = SampleBodies::Instance();
        bodies.SetSampleBodyMotion("idle0", 0, false);
        // The scale sits on the body's parent, the same object GoOut moves, so it is reset there
        // and not on the body.
        if (GameObject* body = bodies.GetSampleBody(false)._body.TryGet())
            if (GameObject* root = body->parent()) root->SetLocalScale(Vec3(1));
    }
    if (UI_MainRoot* hud = UI_MainRoot::Instance()) hud->ShowTitleOff();
}

void UI_EnterCatTower::OnCloseButton() {
    UI_Control::Instance().CloseUI(eGUISetID::CatTower_EnterTower);
}

// Answers false only when `showing` is off and the cat is still outside. Inside, it starts the
// walk out, which itself does not close the screen, and answers true.
bool UI_EnterCatTower::CloseAction() {
    if (showing) return true;
    if (!isInside) return false;
    StartCoroutine(GoOut(Ref<UI_EnterCatTower>(this)), "UI_EnterCatTower.GoOut");
    return true;
}

// Static with a Ref taken by value: the coroutine keeps its own copy of the parameter across the
// waits.
Routine UI_EnterCatTower::GoInside(Ref<UI_EnterCatTower> self) {
    GameObject* inner = self->set_innerBg.TryGet();
    GameObject* core = self->set_core.TryGet();
    float s = ZoomFrom;
    if (inner) {
        inner->SetLocalPosition(Vec3(0));
        inner->SetLocalScale(Vec3(s));
    }
    const float coreBase = 1;
    if (core) core->SetLocalScale(Vec3(CoreBase + (s - 1) * CoreShare));
    GuiHelpers::DisableInput(true);
    self->zooming_ = true;
    if (ClipPlayer* door = self->doorAnim.TryGet()) door->Play("door_open");
    if (Animator* room = self->doorInnerAnim.TryGet()) room->SetEnabled(true);
    // The exact comparison relies on MoveTowards landing on ZoomTo itself. The way from 1 to 1.3
    // at 0.55 a second takes about 0.55 seconds.
    while (s != ZoomTo) {
        s = math::MoveTowards(s, ZoomTo, ZoomSpeed * Time::deltaTime());
        // The Refs are looked up again each frame, since an object may be gone after a wait; the
        // plain pointers above serve only before the first one.
        if (GameObject* grow = self->set_innerBg.TryGet()) grow->SetLocalScale(Vec3(s));
        // The core is a child of the inner room, so the two scales multiply: its own goes from
        // 0.92 to 1.01, which ends at 1.3 * 1.01 = 1.313 with the room's.
        if (GameObject* centre = self->set_core.TryGet())
            centre->SetLocalScale(Vec3(coreBase * (CoreBase + (s - 1) * CoreShare)));
        if (GameObject* set = self->enterDoor.TryGet()) {
            // Covers a share of the remaining way: in a 0.02 s frame t is 0.12, so 0.9 becomes
            // 0.936. The clamp keeps a frame longer than 1/6 s from passing OpenScale. The loop
            // does not wait for this scale to arrive.
            const float t = math::Clamp01(Time::deltaTime() * DoorFollow);
            set->SetLocalScale(math::Lerp(set->localScale(), Vec3(OpenScale), t));
        }
        co_await WaitFrame{};
    }
    // Cleared along with the hold on input, so a later OnCloseUI does not release it a second
    // time.
    self->zooming_ = false;
    GuiHelpers::DisableInput(false);
    self->isInside = true;
    StageCatTower::GoInside();
}

Routine UI_EnterCatTower::GoOut(Ref<UI_EnterCatTower> self) {
    if (!SampleBodies::Exists()) co_return;
    SampleBodies& bodies = SampleBodies::Instance();
    bodies.SetSampleBody_Active(false);
    SampleBody cat = bodies.GetSampleBody(false);
    GameObject* body = cat._body.TryGet();
    Ref<GameObject> root(body ? body->parent() : nullptr);
    if (!root) co_return;
    if (Animator* anim = cat._anim.TryGet()) anim->CrossFadeInFixedTime("run", RunFade);
    // Position alone ends the walk; the turn and the scales only run alongside. The root is tested
    // again after each wait because it may have gone meanwhile.
    while (root && root->position() != OutsideSpot) {
        const float step = Time::deltaTime();
        root->SetPosition(math::MoveTowards(root->position(), OutsideSpot, OutSpeed * step));
        root->SetRotation(math::Slerp(root->rotation(), DEFINE::SAMPLEBODY_ROT, OutTurn * step));
        root->SetLocalScale(math::MoveTowards(root->localScale(), Vec3(1), OutSpeed * step));
        if (GameObject* set = self->enterDoor.TryGet())
            set->SetLocalScale(math::MoveTowards(set->localScale(), Vec3(ClosedScale), OutSpeed * step));
        co_await WaitFrame{};
    }
    if (Animator* anim = cat._anim.TryGet()) anim->CrossFadeInFixedTime("idle0", RunFade);
    if (ClipPlayer* door = self->doorAnim.TryGet()) door->Play("door_close");
    SoundManager::Instance().DoorClose(0);
    co_await WaitSeconds{OutPause};
    if (GameObject* button = self->bt_open.TryGet()) button->SetActive(true);
    // Shrinking from 1.2 to 0.9 at 10 a second takes 0.03 s; a walk shorter than that, or none at
    // all, leaves it unfinished, so the exact size is set here.
    if (GameObject* set = self->enterDoor.TryGet()) set->SetLocalScale(Vec3(ClosedScale));
    if (GameObject* outer = self->set_extUI.TryGet()) outer->SetActive(true);
    // Cleared last, after the pause: until then OpenDoor does not start another zoom.
    self->isInside = false;
}

} // namespace mb
