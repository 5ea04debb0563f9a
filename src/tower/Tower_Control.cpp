/*
 * Turns touches, the mouse and the back key into camera moves and prop moves. OnUpdate runs Pinch
 * first, then follows one press: FirstFrameOfPress records where it began and what it landed on,
 * LeftMouseDrag measures it against that start, and Release decides what it meant once it lifts.
 * keyDown, multiTouch, isOverUI and escapeOn carry that decision between frames. Panning only sets
 * targetCamPos, and the end of OnUpdate eases the camera towards it. SetModule must come before
 * Remake, which finds the camera and sets the zoom range the rest relies on.
 */
#include "tower/Tower_Control.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/PointerEvents.h"
#include "flow/GameManager.h"
#include "foundation/AssetManager.h"
#include "state/LocalSave.h"
#include "state/SaveKey.h"
#include "tower/Tower_DB.h"
#include "tower/Tower_Manager.h"
#include "tower/UI_Tower.h"
#include "ui/framework/CommonPopupManager.h"
#include "ui/framework/InputLock.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>

namespace mb {
namespace {

constexpr float DefaultCatVolume = 0.5f;
constexpr float NarrowRange = 0.1f;
enum OutBoundChild { BaseChild = 0, LeftChild = 1, RightChild = 2 };

int CellsOf(int level) {
    return AssetManager::Instance().asset_TowerInfo.GetLevelValue(Tower_UserData::CellAreaRow, level);
}

int LargestCells() {
    Entity_TowerInfo& info = AssetManager::Instance().asset_TowerInfo;
    return info.GetLevelValue(Tower_UserData::CellAreaRow, info.GetLength(Tower_UserData::CellAreaRow) - 1);
}

// The back key counts as a press, so it goes through the same first frame and release as a finger.
bool AnyPress() {
    return Input::GetMouseButton(Input::LeftButton) || Input::touchCount() > 0 ||
           Input::GetKey(Input::BackKey);
}

} // namespace

void Tower_Control::SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* userData,
                              Tower_Stage* stage) {
    Manager = manager;
    DB = db;
    UserData = userData;
    Stage = stage;
}

// Whole-number division comes first: 1080 by 2400 gives 2 * 2 = 4, but 1080 by 1920 gives 2 * 1 =
// 2. A width of zero falls back to 2.
int Tower_Control::ScreenRatioOf(int width, int height) {
    return width > 0 ? 2 * (height / width) : 2;
}

float Tower_Control::TitleLimit(int areaLevel) {
    return TitleLimits[std::clamp(areaLevel, 0, 2)];
}

Camera* Tower_Control::MainCamera() const {
    return mainCam.TryGet();
}

// A negative minCamSize marks the first run, which places the camera and starts the opening. Later
// runs keep the current view and lower limit, and only shrink the size if it exceeds the new
// maximum.
void Tower_Control::Remake() {
    SetCatVolume(LocalSave::GetFloat(SaveKey::Volume_Cat, DefaultCatVolume));
    mainCam = Ref<Camera>(Camera::main());
    Camera* camera = mainCam.TryGet();
    startCamSize = GameManager::Instance().GetStartCamSize();
    if (!camera) return;
    if (minCamSize < 0) {
        camTrans = Ref<GameObject>(&camera->gameObject());
        targetCamPos = camTrans->localPosition();
        screenRatio = float(ScreenRatioOf(Canvas::ScreenWidth(), Canvas::ScreenHeight()));
        SetMaxCamSize();
        if (startCamSize > maxCamSize) startCamSize = maxCamSize;
        minCamSize = startCamSize - ZoomRange;
        camera->orthographicSize = startCamSize;
        Manager->StartCoroutine(StartCam(Manager), "Tower_Control.StartCam");
        ShowTitle(true);
    } else {
        SetMaxCamSize();
        if (camera->orthographicSize > maxCamSize) camera->orthographicSize = maxCamSize;
    }
    SetCamParentPos();
}

// Input other than pinching waits for startControl, so the opening size is set before a press can
// pan or tap.
Routine Tower_Control::StartCam(Tower_Manager* manager) {
    co_await WaitSeconds{StartCamDelay};
    Tower_Control& control = manager->Control;
    if (Camera* camera = control.MainCamera()) camera->orthographicSize = OpenCamSize;
    control.startControl = true;
}

void Tower_Control::SetCatVolume(float volume) {
    if (AudioSource* voice = Manager ? Manager->MyAudio.TryGet() : nullptr) voice->volume = volume;
}

void Tower_Control::SetMaxCamSize() {
    const float factor = std::max(GameManager::Instance().GetScreenRatioFactorReal(), MinScreenFactor);
    const int largest = std::max(LargestCells(), 1);
    maxCamSize = factor * MaxSizeBase * float(CellsOf(Manager->CurrentLayerUserData()->level_CellArea)) /
                 float(largest);
}

void Tower_Control::SetLimitCamSize(int areaLevel, bool check) {
    limitSize = TitleLimit(areaLevel);
    if (!check) return;
    if (Camera* camera = MainCamera()) ShowTitle(camera->orthographicSize > limitSize);
}

void Tower_Control::ShowTitle(bool on) const {
    if (UI_Tower* hud = UI_Tower::Instance()) hud->ViewTitle(on);
}

// Each level pushes the rig one unit along x and z from its rest, so at the default 13.7 level 2
// stands at 15.7.
void Tower_Control::SetCamParentPos() {
    GameObject* cam = camTrans.TryGet();
    GameObject* rig = cam ? cam->parent() : nullptr;
    if (!rig) return;
    const float level = float(Manager->CurrentLayerUserData()->level_CellArea);
    const Vec3 rest = DB->Default_CamParentPos;
    rig->SetPosition({rest.x + level, rest.y, rest.z + level});
}

void Tower_Control::CheckTargetCamPos() {
    SetCamParentPos();
    if (maxCamSize - minCamSize < NarrowRange) SetMaxCamSize();
    Camera* camera = MainCamera();
    if (!camera) return;
    // q is 0 at the widest zoom and 1 at the closest, so the fully zoomed-out view can't pan. With
    // an interval of 1, 10 cells and q at 0.5, dx is 3.25 and dz is 4.5.
    const float q = 1 - (camera->orthographicSize - minCamSize) / (maxCamSize - minCamSize);
    const Vec2 interval = DB->Cell_GridInterval();
    const float cells = float(CellsOf(Manager->CurrentLayerUserData()->level_CellArea));
    const float dx = q * interval.x * cells * PanAcross, dz = 2 * q * interval.y * cells * PanDeep;
    targetCamPos.x = math::Clamp(targetCamPos.x, -dx, dx);
    targetCamPos.z = math::Clamp(targetCamPos.z, -dz, dz);
}

// The offset is taken from the rig in world space but stored in the rig's local space, because
// OnUpdate eases the camera's local position.
void Tower_Control::SetTargetCamPos(Vec3 offset) {
    GameObject* cam = camTrans.TryGet();
    if (!cam) return;
    GameObject* rig = cam->parent();
    const Vec3 world = (rig ? rig->position() : Vec3(0)) + offset;
    targetCamPos = rig ? rig->InverseTransformPoint(world) : world;
    CheckTargetCamPos();
}

bool Tower_Control::LeftMouseDrag(Vec2 p, bool moveCam) {
    const Vec2 d = inputPos_s - p;
    if (moveCam) {
        targetCamPos = originCamPos + Vec3(PanFactor * d.x, 0, PanFactor * d.y);
        CheckTargetCamPos();
    }
    return glm::dot(d, d) > DragThreshold;
}

Ray Tower_Control::PointerRay() const {
    Camera* camera = MainCamera();
    if (!camera) return Ray{};
    return Ray{camera->ScreenToWorldPoint(Vec3(Input::mousePosition(), 0)), camera->transform().forward()};
}

// Tiles are tried first, and only a miss falls through to the planes outside the grid. A drag
// passes checkLastCell so that staying on one tile doesn't refresh the prop every frame.
void Tower_Control::MoveSelectObject(bool checkLastCell) {
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, RayReach, Physics::LayerBit(Tower_Stage::TileLayer))) {
        GameObject* tile = hit.gameObject.TryGet();
        if (!tile) return;
        if (checkLastCell && tile == _lastCastHitTrans.TryGet()) return;
        const Vector2Int cell = Stage->RoundPos(tile->localPosition());
        if (tile->parent() == Manager->TileSide_Root.TryGet()) Manager->Change_WallSide(moveMode);
        if (moveMode)
            Manager->RefreshTargetTrans(cell);
        else
            Manager->RefreshTempTrans(cell);
        if (checkLastCell) _lastCastHitTrans = Ref<GameObject>(tile);
        return;
    }
    if (!Physics::Raycast(ray, hit, RayReach, Physics::LayerBit(Tower_Stage::OutboundLayer))) return;
    GameObject* plane = hit.gameObject.TryGet();
    GameObject* root = Manager->OutBound_Root.TryGet();
    GridCoord hitPlane = GridCoord::Invalid;
    if (plane && root && plane->parent() == root) {
        const int child = plane->GetSiblingIndex();
        hitPlane = child == BaseChild   ? GridCoord::Floor
                   : child == LeftChild ? GridCoord::LeftWall
                                        : GridCoord::RightWall;
    }
    const GridCoord before = Manager->TargetCoord(moveMode);
    GridCoord target = before;
    const Vector2Int cell = Stage->GlobalPosToRoundPos(hitPlane, hit.point, target);
    if (target != before) Manager->Change_WallSide(moveMode);
    if (moveMode)
        Manager->RefreshTargetTrans(cell);
    else
        Manager->RefreshTempTrans(cell);
}

void Tower_Control::CancelSelect(bool force) {
    if (!force && (Manager->IsSelectObject() || arrangementMode || moveMode)) return;
    if (UI_Tower* hud = UI_Tower::Instance()) hud->ShowSubMenuOff(false);
}

// False stops the frame, and that happens just when two fingers are down while a screen is open.
// multiTouch outlives the gesture until all fingers lift, so a finger left behind neither pans nor
// taps.
bool Tower_Control::Pinch() {
    const int touches = Input::touchCount();
    if (touches >= 3) {
        keyDown = false;
        multiTouch = true;
        return true;
    }
    if (touches != 2) return true;
    if (UI_Control::Instance().GetOpenUICount() > 0) return false;
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const float now = glm::length(a.position - b.position);
    if (maxCamSize - minCamSize < NarrowRange) SetMaxCamSize();
    if (Camera* camera = MainCamera()) {
        // Spreading the fingers gives a negative difference and zooms in: 200 to 250 pixels in
        // 0.02 s takes 50 * 0.02 * 0.4 = 0.4 off the size.
        camera->orthographicSize =
            math::Clamp(camera->orthographicSize + (before - now) * Time::deltaTime() * PinchFactor,
                        minCamSize, maxCamSize);
        keyDown = false;
        multiTouch = true;
        CheckTargetCamPos();
        ShowTitle(camera->orthographicSize > limitSize);
    }
    return true;
}

void Tower_Control::OnUpdate() {
    if (!Pinch()) return;
    if (!startControl) return;
    Camera* camera = MainCamera();
    GameObject* cam = camTrans.TryGet();
    if (!camera || !cam) return;
    if (AnyPress()) {
        if (multiTouch) return;
        inputPos = Vec3(Input::mousePosition(), 0);
        if (std::abs(inputPos.x) > FarAway || GameManager::Instance().inputLock) return;
        const Vec2 p{inputPos.x / float(Canvas::ScreenWidth()),
                     screenRatio * inputPos.y / float(Canvas::ScreenHeight())};
        if (!keyDown && !FirstFrameOfPress(p)) return;
        if (UI_Control::Instance().GetOpenUICount() > 0) return;
        const bool moveCam = !(arrangementMode && dragObject);
        if (LeftMouseDrag(p, moveCam)) {
            lookAtMode = false;
            dragOn = true;
            if (!moveCam) {
                ray = PointerRay();
                MoveSelectObject(true);
            }
        }
    } else {
        // The frame that ends a pinch is swallowed, so lifting the fingers isn't read as a tap.
        if (multiTouch) {
            multiTouch = false;
            return;
        }
        if (keyDown) {
            if (GameManager::Instance().inputLock) return;
            Release();
        }
        _touchObjCoord = GridCoord::Invalid;
        _touchObjPos = {-1, -1};
        objectTouch = false;
        speed = math::Lerp(speed, IdleSpeed, Time::smoothDeltaTime() * EaseRate);
        multiTouch = false;
    }
    // Clamp01 keeps a long frame from overshooting the target; at speed 14 and 0.02 s the camera
    // covers 0.28 of what is left.
    cam->SetLocalPosition(
        math::Lerp(cam->localPosition(), targetCamPos, math::Clamp01(Time::smoothDeltaTime() * speed)));
}

// keyDown is set before any early return, so this runs once per press. The flags cleared here
// describe one press and are read by Release.
bool Tower_Control::FirstFrameOfPress(Vec2 p) {
    keyDown = true;
    inputPos_s = p;
    speed = PressSpeed;
    originCamPos = camTrans->localPosition();
    dragOn = isOverUI = popupClosed = false;
    dragObject = false;
    if (Input::BackDown()) {
        escapeOn = true;
        if (!arrangementMode && !moveMode) BackKey();
        return false;
    }
    if (PointerEvents::IsPointerOverWidget() || InputLock::IsDisabled()) {
        isOverUI = true;
        return false;
    }
    // This band only blocks the tap on release; the press can still pan, as the method goes on to
    // return true.
    if (inputPos.y < BottomBand * float(Canvas::ScreenHeight())) isOverUI = true;
    if (arrangementMode) {
        ray = PointerRay();
        RaycastHit hit;
        if (Physics::Raycast(ray, hit, RayReach, Physics::LayerBit(ObjectLayer)))
            if (GameObject* node = hit.gameObject.TryGet())
                dragObject = Manager->EqualTrans(moveMode, node->parent());
    }
    return true;
}

// One press closes one thing: a popup first, then the latest screen, and only with neither open
// does it ask to quit.
void Tower_Control::BackKey() {
    if (CommonPopupManager::Instance().ClosePopupNoInvoke()) {
        popupClosed = true;
        return;
    }
    UI_Control& screens = UI_Control::Instance();
    if (screens.GetOpenUICount() > 0) {
        screens.CloseLastUI();
        return;
    }
    screens.UIOn_Quit();
}

// The order of the checks is the rule: back key, then widgets, then open screens, then drags, and
// only what is left counts as a tap. An open screen thus closes on a press outside its widgets.
void Tower_Control::Release() {
    keyDown = false;
    GameManager::Instance().SetPressOff();
    if (escapeOn) {
        escapeOn = false;
        return;
    }
    if (isOverUI || popupClosed) return;
    UI_Control& screens = UI_Control::Instance();
    if (screens.GetOpenUICount() > 0) {
        screens.CloseLastUI();
        return;
    }
    if (dragOn) {
        CancelSelect(false);
        return;
    }
    Tap();
}

// Null is ruled out first, since it would otherwise match a root that is missing.
GridCoord Tower_Control::PlaneOfRoot(const GameObject* root) const {
    if (!root) return GridCoord::Invalid;
    if (root == Manager->BG_FurnitureRoot.TryGet()) return GridCoord::Floor;
    if (root == Manager->CP_FurnitureRoot.TryGet()) return GridCoord::Carpet;
    if (root == Manager->LW_FurnitureRoot.TryGet()) return GridCoord::LeftWall;
    if (root == Manager->RW_FurnitureRoot.TryGet()) return GridCoord::RightWall;
    return GridCoord::Invalid;
}

// Clearing the last tile lets the next drag act even on the tile it last touched. While arranging,
// a tap moves the prop to the tapped cell; otherwise the hit prop's parent tells its plane, and a
// miss goes to CancelSelect.
void Tower_Control::Tap() {
    _lastCastHitTrans = {};
    ray = PointerRay();
    if (arrangementMode) {
        MoveSelectObject(false);
        return;
    }
    RaycastHit hit;
    GameObject* node = nullptr;
    if (Physics::Raycast(ray, hit, RayReach, Physics::LayerBit(ObjectLayer)))
        if (GameObject* collider = hit.gameObject.TryGet()) node = collider->parent();
    const GridCoord plane = node ? PlaneOfRoot(node->parent()) : GridCoord::Invalid;
    if (plane == GridCoord::Invalid) {
        CancelSelect(false);
        return;
    }
    const Vector2Int cell = Stage->RoundPos(plane, node->localPosition());
    _touchObjCoord = plane;
    _touchObjPos = cell;
    objectTouch = true;
    Manager->SetTargetTrans(plane, cell);
}

// Zero stands in until Remake has found a camera.
Vec3 Tower_Control::GetCamLocalPos() const {
    const GameObject* cam = camTrans.TryGet();
    return cam ? cam->localPosition() : Vec3(0);
}

Vec3 Tower_Control::GetCamlPos() const {
    const GameObject* cam = camTrans.TryGet();
    return cam ? cam->position() : Vec3(0);
}

} // namespace mb
