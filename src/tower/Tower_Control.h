#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Physics.h"
#include "tower/TowerTypes.h"

#include <functional>

namespace mb {

class Camera;
class GameObject;
class Tower_DB;
class Tower_Manager;
class Tower_Stage;
class Tower_UserData;

// The tower's input and camera, read once a frame: one finger pans, two pinch (or the wheel)
// zoom within the room's limits, a tap chooses a prop, a press on the prop being arranged drags it
// cell by cell (round the corner to the other wall), and the back key closes what is open or asks
// to quit. The camera eases towards where it is aimed.
class Tower_Control {
public:
    static constexpr float PanFactor = 3, DragThreshold = 0.002f;
    static constexpr float PressSpeed = 14, IdleSpeed = 2, StartSpeed = 5, EaseRate = 5;
    static constexpr float ZoomRange = 0.8f, PinchFactor = 0.2f * 2;
    // The camera's size once the tower has opened, whatever its limits.
    static constexpr float OpenCamSize = 6, StartCamDelay = 0.05f;
    static constexpr float MaxSizeBase = 15.6f, MinScreenFactor = 0.7f;
    static constexpr float PanAcross = 0.65f, PanDeep = 0.45f;
    static constexpr float BottomBand = 0.02f, RayReach = 300, FarAway = 100000;
    static constexpr int ObjectLayer = 11;
    static constexpr float TitleLimits[] = {3.45f, 4.55f, 5.65f};

    Tower_Manager* Manager = nullptr;
    Tower_UserData* UserData = nullptr;
    Tower_DB* DB = nullptr;
    Tower_Stage* Stage = nullptr;

    float speed = StartSpeed;
    float startCamSize = 5;
    float minCamSize = -1, maxCamSize = -1;
    float limitSize = 1;
    bool startControl = false;
    bool arrangementMode = false, moveMode = false;

    void SetModule(Tower_Manager* manager, Tower_DB* db, Tower_UserData* userData, Tower_Stage* stage);
    void Remake();
    void SetCatVolume(float volume);
    void SetMaxCamSize();
    void SetLimitCamSize(int areaLevel, bool check);
    void SetCamParentPos();
    void CheckTargetCamPos();
    void SetTargetCamPos(Vec3 offset);
    bool LeftMouseDrag(Vec2 p, bool moveCam);
    void MoveSelectObject(bool checkLastCell);
    void CancelSelect(bool force);
    void SetArrangementMode(bool on) { arrangementMode = on; }
    void SetMoveMode(bool on) { moveMode = on; }
    void OnUpdate();
    Vec3 GetCamLocalPos() const;
    Vec3 GetCamlPos() const;
    Vec3 TargetCamPos() const { return targetCamPos; }
    Camera* MainCamera() const;
    // The floor title's zoom limit of a cell-area level.
    static float TitleLimit(int areaLevel);
    // 2 x (height div width), in whole numbers.
    static int ScreenRatioOf(int width, int height);

private:
    static Routine StartCam(Tower_Manager* manager);
    bool Pinch();
    // False when the press ends its frame here.
    bool FirstFrameOfPress(Vec2 p);
    void Release();
    void BackKey();
    void Tap();
    Ray PointerRay() const;
    GridCoord PlaneOfRoot(const GameObject* root) const;
    void ShowTitle(bool on) const;

    Vec3 originCamPos{0}, targetCamPos{0};
    Ref<Camera> mainCam;
    Ref<GameObject> camTrans;
    bool keyDown = false, dragOn = false, isOverUI = false, objectTouch = false, multiTouch = false,
         dragObject = false, escapeOn = false, popupClosed = false;
    float screenRatio = 2;
    Vec2 inputPos_s{0};
    Vec3 inputPos{0};
    Ray ray{};
    GridCoord _touchObjCoord = GridCoord::Invalid;
    Vector2Int _touchObjPos{-1, -1};
    Ref<GameObject> _lastCastHitTrans;
    bool lookAtMode = false;
};

} // namespace mb
