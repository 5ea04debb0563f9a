#include "flow/Control.h"

#include "cats/AnimationListener.h"
#include "economy/ForestSize.h"
#include "economy/Unit.h"
#include "economy/WorkTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/PointerEvents.h"
#include "flow/GameManager.h"
#include "flow/WorldClock.h"
#include "foundation/Localization.h"
#include "stage/Spawn.h"
#include "stage/StageField.h"
#include "stage/living/EventObject.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/InputLock.h"
#include "ui/framework/UI_Control.h"
#include "ui/hud/UI_Stage.h"

#include <algorithm>
#include <array>

namespace mb {
namespace {

const RegisterComponent<Control> registration("Control");

// A pointer further out than this is no real position (a finger lifted in the same frame).
constexpr float FarAway = 100000;
// The idle speed is eased toward at this rate per smoothed second.
constexpr float EaseRate = 5;
// A ray flatter than this never meets the ground in view.
constexpr float GroundGrazing = 1e-4f;
// A new town hears its cats at half volume.
constexpr float DefaultCatVolume = 0.5f;
// A tapped place's cat looks up at the player this long, with one of its voices.
constexpr float GreetLookSeconds = 1;
constexpr std::array<const char*, 5> Meows = {"meow_0", "meow_1", "meow_2", "meow_3", "meow_4"};

} // namespace

int Control::ScreenRatioOf(int pixelWidth, int pixelHeight) {
    return pixelWidth > 0 ? 2 * (pixelHeight / pixelWidth) : 0;
}

Control* Control::Find() {
    GameObject* object = GameObject::FindWithTag(Tag);
    return object ? object->GetComponent<Control>() : nullptr;
}

AudioSource* Control::CatVoice() const {
    return myAudio_.TryGet();
}

void Control::SetCatVolume(float volume) {
    if (AudioSource* voice = myAudio_.TryGet()) voice->volume = volume;
}

Camera* Control::MainCamera() const {
    return mainCam_.TryGet();
}

void Control::Start() {
    if (Camera* camera = Camera::main()) mainCam_ = camera;
    RefreshStartCamSize();
    if (Camera* camera = MainCamera()) {
        camera->orthographicSize = startCamSize;
        targetCamPos_ = camera->transform().localPosition();
    }
    AudioSource* voice = gameObject().GetComponent<AudioSource>();
    if (!voice) voice = gameObject().AddComponent<AudioSource>();
    voice->playOnAwake = false;
    voice->ignoreListenerVolume = true;
    myAudio_ = voice;
    SetCatVolume(LocalSave::GetFloat(SaveKey::Volume_Cat, DefaultCatVolume));
    coStartCam_ = StartCoroutine(StartCam(this), "Control.StartCam");
}

void Control::RefreshStartCamSize() {
    startCamSize = GameManager::Instance().GetStartCamSize();
    minCamSize = startCamSize - ZoomRange;
    screenRatio_ = ScreenRatioOf(Canvas::ScreenWidth(), Canvas::ScreenHeight());
    if (Camera* camera = MainCamera())
        camera->orthographicSize = std::clamp(camera->orthographicSize, minCamSize, MaxCamSize);
}

bool Control::AnyPress() {
    return Input::GetMouseButton(Input::LeftButton) || Input::touchCount() > 0 ||
           Input::GetKey(Input::BackKey);
}

void Control::Update() {
    if (!Pinch()) return;
    if (!startControl || !MainCamera()) return;
    if (AnyPress()) {
        if (multiTouch_) return;
        inputPos_ = Vec3(Input::mousePosition(), 0);
        if (std::abs(inputPos_.x) > FarAway || GameManager::Instance().inputLock) return;
        const Vec2 normalised{inputPos_.x / float(Canvas::ScreenWidth()),
                              float(screenRatio_) * inputPos_.y / float(Canvas::ScreenHeight())};
        if (!keyDown_ && !FirstFrameOfPress(normalised)) return;
        if (UI_Control::Instance().GetOpenUICount() > 0) return;
        Press(normalised);
    } else {
        if (multiTouch_) {
            multiTouch_ = false;
            return;
        }
        if (keyDown_) {
            WorldClock::Instance().BreakSleepMode();
            if (GameManager::Instance().inputLock) return;
            Release();
        }
        objectTouch_ = false;
        speed = math::Lerp(speed, IdleSpeed, Time::smoothDeltaTime() * EaseRate);
        multiTouch_ = false;
    }
    Follow();
}

bool Control::Pinch() {
    const int touches = Input::touchCount();
    if (touches >= 3) {
        keyDown_ = false;
        multiTouch_ = true;
    } else if (touches == 2) {
        if (UI_Control::Instance().GetOpenUICount() > 0) return false;
        const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        const float now = glm::length(a.position - b.position);
        if (Camera* camera = MainCamera())
            camera->orthographicSize =
                std::clamp(camera->orthographicSize + (before - now) * Time::deltaTime() * PinchFactor,
                           minCamSize, MaxCamSize);
        keyDown_ = false;
        multiTouch_ = true;
    }
    return true;
}

bool Control::FirstFrameOfPress(Vec2 normalised) {
    keyDown_ = true;
    inputPos_s_ = normalised;
    speed = PressSpeed;
    originCamPos_ = MainCamera()->transform().localPosition();
    dragOn_ = isOverUI_ = popupClosed_ = false;
    WorldClock::Instance().BreakSleepMode();
    if (Input::BackDown()) {
        escapeOn_ = true;
        BackKey();
        return false;
    }
    // While a reveal holds the input lock, the touch is the reveal's: it reaches no screen and no world.
    if (PointerEvents::IsPointerOverWidget() || InputLock::IsDisabled()) {
        isOverUI_ = true;
        return false;
    }
    if (inputPos_.y < BottomBand * float(Canvas::ScreenHeight())) isOverUI_ = true;
    if (!buildMode && TouchEventObject()) {
        objectTouch_ = true;
        return false;
    }
    return true;
}

// The balloon, the butterfly and the monkey answer taps themselves: the first one the press's ray
// meets runs its click. The ray reaches as far as the camera sees.
bool Control::TouchEventObject() const {
    Camera* camera = MainCamera();
    if (!camera) return false;
    const Ray ray{camera->ScreenToWorldPoint({inputPos_.x, inputPos_.y, 0}), camera->transform().forward()};
    RaycastHit hit;
    // The places' tap boxes are for picking cells; they never hide a visitor standing on a place.
    if (!Physics::Raycast(ray, hit, camera->farClip, ~Physics::LayerBit(StageField::PlaceTapLayer)))
        return false;
    GameObject* object = hit.gameObject.TryGet();
    EventObject* event = object ? object->GetComponentInParent<EventObject>() : nullptr;
    if (!event) return false;
    event->OnClickEvent();
    return true;
}

void Control::BackKey() {
    if (moveMode) {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->MoveModeOff();
        return;
    }
    if (buildMode) {
        if (Spawn* stage = Spawn::Instance()) stage->CancelReadyBuild();
        UI_Control::Instance().UIOn_Build();
        return;
    }
    if (CommonPopupManager::Instance().ClosePopupNoInvoke()) {
        popupClosed_ = true;
        return;
    }
    UI_Control& screens = UI_Control::Instance();
    if (screens.GetOpenUICount() > 0) {
        screens.CloseLastUI();
        return;
    }
    UI_Stage* hud = UI_Stage::Instance();
    if (hud && hud->CloseJini()) return;
    // The event box folds away as a touch of the stage would fold it; only Back with nothing open
    // asks to leave.
    if (hud && hud->eventBoxOn) {
        hud->CloseEventBox();
        return;
    }
    if (hud && hud->IsShowSubMenu(false)) {
        CancelSelect(false);
        return;
    }
    UI_Control::Instance().UIOn_Quit();
}

void Control::Press(Vec2 normalised) {
    Vec3 target = targetCamPos_;
    target.x = originCamPos_.x + (inputPos_s_.x - normalised.x) * PanFactor;
    target.z = originCamPos_.z + (inputPos_s_.y - normalised.y) * PanFactor;
    targetCamPos_ = ClampToForest(target);
    const Vec2 moved = inputPos_s_ - normalised;
    if (glm::dot(moved, moved) > DragThreshold) {
        lastTargetCamPos_ = NoTarget;
        dragOn_ = true;
        lookAtMode = false;
    }
}

void Control::Release() {
    keyDown_ = false;
    GameManager::Instance().SetPressOff();
    if (escapeOn_) {
        escapeOn_ = false;
        return;
    }
    if (isOverUI_ || popupClosed_) return;
    UI_Control& screens = UI_Control::Instance();
    if (screens.GetOpenUICount() > 0) {
        if (objectTouch_)
            objectTouch_ = false;
        else
            screens.CloseLastUI();
        return;
    }
    if (UI_Stage* hud = UI_Stage::Instance()) hud->CloseEventBox();
    if (dragOn_ || objectTouch_)
        CancelSelect(false);
    else
        Tap();
}

void Control::GreetFromWork(const Unit& cat) {
    if (AnimationListener* listener = cat._animListener.TryGet()) listener->LookCamera(GreetLookSeconds);
    if (AudioSource* voice = CatVoice())
        voice->PlayOneShot(AudioClip::Load(Meows[size_t(Random::Range(0, int(Meows.size())))]));
}

void Control::Tap() {
    UI_Stage* hud = UI_Stage::Instance();
    // A tap on the stage closes the genie's bubble first, and does nothing else.
    if (hud && hud->CloseJini()) return;
    std::optional<Vector2Int> cell = TappedCell();
    Spawn* stage = Spawn::Instance();
    std::shared_ptr<Work> work = cell && stage ? stage->FindWork(*cell) : nullptr;
    if (buildMode) {
        // A free cell takes the placement preview; a place on the cell keeps it where it is.
        if (cell && !work) stage->RefreshTempWork(*cell);
        return;
    }
    if (moveMode) {
        MoveModeTap(cell, work);
        return;
    }
    if (work) {
        TapWork(work);
        return;
    }
    // The rain visitor's cell opens its screen.
    if (cell && stage && stage->IsSpawnFrogArea(*cell)) {
        UI_Control::Instance().UIOn_Frog();
        return;
    }
    CancelSelect(false);
}

// Outside move mode a tapped place is chosen and wears the ring while its menu shows; a tap
// elsewhere, a drag or a second tap on it lets it go.
void Control::TapWork(const std::shared_ptr<Work>& work) {
    Spawn* stage = Spawn::Instance();
    UI_Stage* hud = UI_Stage::Instance();
    // A place still waiting for its cat gets one; a trip house waits for its kitten. No menu shows
    // then, so the place is not chosen and wears no ring once its cat has come.
    if (work->_asset && work->_asset->is_needUnit() && !work->HasUnit() &&
        work->Type() != WorkType::KittyHouse) {
        CancelSelect(false);
        if (stage) stage->AddUnit(work);
    } else {
        SelectWork(work);
        if (work->HasUnit()) GreetFromWork(*work->_unit);
        if (hud) hud->ShowWorkMenuOn(work);
    }
    lookAtMode = false;
    if (stage) stage->BirdMoveTargetPos(work, true);
}

void Control::SelectWork(const std::shared_ptr<Work>& work) {
    selectWork = work;
    if (GameObject* place = work->_place.TryGet()) SetCursorOn(place->position());
}

void Control::MoveModeTap(std::optional<Vector2Int> cell, const std::shared_ptr<Work>& work) {
    Spawn* stage = Spawn::Instance();
    if (!cell || !stage) {
        CancelSelect(false);
        return;
    }
    if (!work) {
        if (UI_Stage* hud = UI_Stage::Instance()) hud->HideKeepButton();
        if (!selectWork) return;
        // The moved place stays chosen: its ring and its keep button come along to the new cell.
        const std::shared_ptr<Work> moved = selectWork;
        stage->MoveWork(moved, *cell);
        ChooseToMove(moved);
        return;
    }
    ChooseToMove(work);
}

void Control::ChooseToMove(const std::shared_ptr<Work>& work) {
    SelectWork(work);
    UI_Stage* hud = UI_Stage::Instance();
    if (!hud) return;
    GameObject* place = work->_place.TryGet();
    // Cook works and kitten houses never go into the storage.
    if (work->Type() == WorkType::Cook || work->Type() == WorkType::KittyHouse || !place)
        hud->HideKeepButton();
    else
        hud->ShowKeepButton(Ref<GameObject>(place));
}

void Control::KeepBuild() {
    std::shared_ptr<Work> work = selectWork;
    if (!work || work->Type() == WorkType::Cook || work->Type() == WorkType::KittyHouse) return;
    std::weak_ptr<Work> held = work;
    CommonPopupManager::Instance().StartPopup(ePopupType::YESNO, Localization::Get("mas_facilityStorage"),
                                              [held, self = Ref<Control>(this)] {
                                                  std::shared_ptr<Work> chosen = held.lock();
                                                  if (!chosen) return;
                                                  if (Spawn* stage = Spawn::Instance())
                                                      stage->KeepBuild(chosen, true);
                                                  Control* control = self.TryGet();
                                                  if (control) {
                                                      control->selectWork = nullptr;
                                                      control->SetCursorOff();
                                                  }
                                                  if (UI_Stage* hud = UI_Stage::Instance())
                                                      hud->HideKeepButton();
                                              });
}

// The field cell under the tap: where the tap's ray meets the ground, the plane y = 0.
std::optional<Vector2Int> Control::TappedCell() const {
    Camera* camera = MainCamera();
    if (!camera) return std::nullopt;
    const Vec3 from = camera->ScreenToWorldPoint({inputPos_.x, inputPos_.y, 0});
    const Vec3 along = camera->transform().forward();
    // A place's tap box takes a tap anywhere over it, roof and crown too: it stands on its cell.
    std::optional<Vector2Int> cell;
    RaycastHit hit;
    if (Physics::Raycast(Ray{from, along}, hit, camera->farClip,
                         Physics::LayerBit(StageField::PlaceTapLayer)))
        if (GameObject* box = hit.gameObject.TryGet()) cell = StageField::CellOf(box->position());
    if (!cell) {
        if (along.y > -GroundGrazing) return std::nullopt;
        cell = StageField::CellOf(from + along * (-from.y / along.y));
    }
    const std::vector<Vector2Int>& field = ForestSize::Instance().GetFieldData(false);
    if (std::find(field.begin(), field.end(), *cell) == field.end()) return std::nullopt;
    return cell;
}

void Control::Follow() {
    Camera* camera = MainCamera();
    Transform& cam = camera->transform();
    const Vec3 position = cam.localPosition();
    cam.SetLocalPosition(position +
                         (targetCamPos_ - position) * math::Clamp01(Time::smoothDeltaTime() * speed));
    const Vec3 moved = cam.localPosition() - lastCamPos_;
    if (glm::dot(moved, moved) > RefreshDistanceSq) {
        lastCamPos_ = cam.localPosition();
        RefreshForest();
    }
}

void Control::RefreshForest() const {
    Camera* camera = MainCamera();
    Spawn* stage = Spawn::Instance();
    if (!camera || !stage) return;
    // The flat trees stand in a band laid from the camera's own place over the ground.
    stage->RefreshBgObj(camera->transform().position());
}

Vec3 Control::ClampToForest(Vec3 local) const {
    const float edge = float(ForestSize::Instance().GetMapSize()) + EdgeMargin;
    local.x = std::clamp(local.x, -edge, edge);
    local.z = std::clamp(local.z, -edge, edge);
    return local;
}

void Control::SetTargetCamPos(Vec3 offset) {
    lastTargetCamPos_ = offset;
    Camera* camera = MainCamera();
    if (!camera) return;
    GameObject* rig = camera->transform().parent();
    const Vec3 world = (rig ? rig->position() : Vec3(0)) + offset;
    targetCamPos_ = rig ? rig->InverseTransformPoint(world) : world;
}

void Control::LookAtModeOn(Ref<GameObject> target, std::function<void()> finish) {
    lookAtMode = true;
    StopCoroutine(coLookAtCam_);
    coLookAtCam_ = StartCoroutine(LookAtCamCoroutine(this, target, std::move(finish)), "Control.LookAtCam");
}

Routine Control::LookAtCamCoroutine(Ref<Control> control, Ref<GameObject> target,
                                    std::function<void()> finish) {
    while (true) {
        if (!control->lookAtMode) {
            if (finish) finish();
            co_return;
        }
        GameObject* followed = target.TryGet();
        if (!followed) co_return;
        Camera* camera = control->MainCamera();
        if (!camera) co_return;
        Transform& cam = camera->transform();
        GameObject* rig = cam.parent();
        const Vec3 rigPosition = rig ? rig->position() : Vec3(0);
        const Vec3 world{followed->position().x + rigPosition.x, cam.position().y,
                         followed->position().z + rigPosition.z};
        control->targetCamPos_ = control->ClampToForest(rig ? rig->InverseTransformPoint(world) : world);
        co_await WaitFrame{};
    }
}

void Control::CancelSelect(bool force) {
    if (!force && (buildMode || moveMode)) return;
    SetCursorOff();
    selectWork = nullptr;
    if (UI_Stage* hud = UI_Stage::Instance()) hud->ShowSubMenuOff(false);
}

void Control::SetBuildMode(bool on) {
    SetCursorOff();
    buildMode = on;
}

void Control::MoveModeOn() {
    moveMode = true;
    if (Spawn* stage = Spawn::Instance()) stage->ShowGridOn();
}

void Control::MoveModeOff() {
    moveMode = false;
    selectWork = nullptr;
    SetCursorOff();
    if (Spawn* stage = Spawn::Instance()) stage->ShowGridOff();
}

void Control::SetCursorOn(Vec3 position) {
    if (GameObject* mark = cursor.TryGet()) {
        mark->SetPosition(position);
        mark->SetActive(true);
    }
}

void Control::SetCursorOff() {
    if (GameObject* mark = cursor.TryGet()) mark->SetActive(false);
}

} // namespace mb
