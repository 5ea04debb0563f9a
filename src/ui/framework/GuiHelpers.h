#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/widgets/UiCamera.h"

#include <functional>
#include <string_view>

namespace mb {

class GameObject;
class Label;
class Panel;
class ProgressBar;

// The game manager's helpers for screens: loading a screen template under the UI root, the dark
// overlay behind popups whose tap closes the last screen, the full-screen backdrop, panel fades,
// dimming the stage behind an open screen, counting labels and filling gauges, locking the
// screens' input, laying icons out in centred rows and grids, and placing marks over what the
// extra camera shows.
class GuiHelpers : public MethodGroup<GuiHelpers> {
public:
    static constexpr const char* BlackPath = "UI/ui_black";
    static constexpr const char* RigidPath = "UI/ui_rigid";
    static constexpr const char* DimPath = "UI/ui_dim";

    // --- Loading: a copy of a template under a parent (the UI root when none), keeping the
    // template's own place; null when there is no such template.
    GameObject* ResourcesLoadGUI(GameObject& parent, std::string_view path);
    GameObject* ResourcesLoadGUI(std::string_view path);

    // --- The dark overlay and the backdrop, loaded on first use and again after a scene change;
    // null while their templates are missing.
    GameObject* GetBlackUI();
    void ShowBlackUI(bool on, bool buttonEnabled);
    GameObject* GetRigidUI();
    void ShowRigidBg(bool on, Color color, bool fade, const WaitSeconds* delay, std::function<void()> action);

    // --- Fades of a panel's alpha: 1/speed seconds after the wait (none: one frame); the action runs
    // one frame after the end value shows. A fade out hides the panel's object at the end.
    void FadeIn(Panel& panel, const WaitSeconds* wait, std::function<void()> action, float speed);
    void FadeOut(Panel& panel, const WaitSeconds* wait, std::function<void()> action, float speed);

    // --- Dimming the stage behind screens: in within half a second, out within a quarter, each call
    // taking over from the strength the last one reached.
    void SetCameraBlur(bool on);
    void SetCameraBlurOnNow();
    bool IsCameraBlur() const;
    // How strongly the stage is dimmed now, 0 to 1.
    float BlurStrength() const;

    // --- Counters and gauges: routines for the caller to run. A label counts from current to target
    // in whole numbers, swollen to 1.5 while it counts; it steps at least 1 a second.
    static Routine PointAnimation(Ref<Label> label, float delay, float duration, float current, float target);
    // A gauge fills to the target after filling up overCount times first (a level gained each
    // time: the action runs at each wrap).
    static Routine GaugeAnimation(Ref<ProgressBar> bar, float delay, float duration, float current,
                                  float target, int overCount, std::function<void()> action);
    // A gauge filled from empty pass by pass at speed per second: overCount full passes, then one to
    // the target ratio; the label counts the passes (and replays its clip at each).
    static Routine GaugeAnimationRatio(Ref<ProgressBar> bar, float delay, float speed, float targetRatio,
                                       int overCount, Ref<Label> label);

    // --- The input lock over every screen, which reveals and mini-games hold while they play: the
    // canvas camera hears no layer while it is on.
    static void DisableInput(bool disable);
    static bool IsDisableInput();

    // --- The canvas camera and the layers it draws. The interface's layers are all of them, since
    // the canvas draws whatever stands under the UI root; a screen that shows only its own layer for
    // a while sets that layer's bit and puts layer_gui back after.
    static constexpr unsigned layer_gui = UiCamera::AllLayers;
    static constexpr unsigned layer_nothing = UiCamera::NoLayer;
    static UiCamera& GetCamUI();
    static unsigned GetUIcamLayer();
    static void SetUIcamLayer(unsigned mask);

    // --- Between the extra camera's world and canvas units (from the canvas centre): where a mark
    // goes over an object it shows, and the world point under a canvas point.
    static Vec2 ExtraToUI(Vec3 world);
    static Vec2 UIToExtra(Vec3 canvasPoint);

    // --- Icon layout, in local positions. Divisions of ints truncate toward zero.
    static Vec3 SetIconArrayPosX(int total, int index, float span);
    static Vec3 SetIconArrayPosX2(int index, float span, int startX);
    static Vec3 SetIconArrayPosY(int total, int index, int span);
    static Vec3 SetIconArrayPosY2(int index, int span);
    static Vec3 SetIconArrayPosXY(int total, int columns, int index, float spanX, float spanY);
    static Vec3 SetIconArrayPosXY2(int columns, int index, float spanX, float spanY);

    Ref<GameObject> ui_black;
    Ref<GameObject> ui_rigid;
    Ref<GameObject> ui_dim;
    RoutineHandle coSetCameraBlur;

private:
    GameObject* GetDimUI();
    static Routine CameraBlurRoutine(bool on);
};

} // namespace mb
