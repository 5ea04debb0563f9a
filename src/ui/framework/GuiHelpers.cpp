/*
 * Loads the shared backdrops on demand, runs the interface's timed effects and converts or lays
 * out positions. The backdrops are remembered in ui_black, ui_rigid and ui_dim, and the hiding and
 * query methods read those directly so that they load nothing. Fades, dimming, counters and gauges
 * are coroutines that advance by Time::deltaTime each frame and finish exactly on their goal.
 * Dimming keeps its coroutine's handle, so a new request stops the running one before it touches
 * the same alpha.
 */
#include "ui/framework/GuiHelpers.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"
#include "flow/ExtraCam.h"
#include "foundation/OrvetCoroutine.h"
#include "ui/framework/InputLock.h"
#include "ui/framework/UI_Control.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {

// Dimming goes in at 2 per second and out at 4, so it never takes more than half a second.
constexpr float BlurInSpeed = 2, BlurOutSpeed = 4;
// A counting label swells while it counts.
constexpr float CountingScale = 1.5f;
// The backdrop fades in at 2 per second and out at 1.
constexpr float RigidFadeIn = 2, RigidFadeOut = 1;

// Fades a panel from one end of the alpha range to the other. The min and max land the alpha
// exactly on the goal, which the loop's != test relies on. At speed 2 a full fade takes half a
// second.
Routine Fade(Ref<Panel> panel, const WaitSeconds* wait, std::function<void()> action, float speed, bool in) {
    float goal = in ? 1.0f : 0.0f;
    // Set before the wait, so a panel about to fade in is invisible during the delay and one about
    // to fade out is fully shown.
    panel->alpha = 1 - goal;
    co_await wait;
    while (panel->alpha != goal) {
        float step = Time::deltaTime() * speed;
        panel->alpha = in ? std::min(1.0f, panel->alpha + step) : std::max(0.0f, panel->alpha - step);
        co_await WaitFrame{};
    }
    // The object is switched off before the action runs, so the action finds it already inactive.
    if (!in) panel->gameObject().SetActive(false);
    if (action) action();
}

Widget* FirstChildWidget(GameObject& object) {
    GameObject* child = object.TryGetChild(0);
    return child ? child->GetComponent<Widget>() : nullptr;
}

} // namespace

GameObject* GuiHelpers::ResourcesLoadGUI(GameObject& parent, std::string_view path) {
    GameObject* copy = Templates::Instantiate(path, &parent);
    // The whole copy takes its parent's layer, so a camera whose mask takes in the parent takes in
    // the copy too.
    if (copy) copy->SetLayerRecursively(parent.layer());
    return copy;
}

GameObject* GuiHelpers::ResourcesLoadGUI(std::string_view path) {
    return ResourcesLoadGUI(UI_Control::UIRoot(), path);
}

GameObject* GuiHelpers::GetBlackUI() {
    if (GameObject* black = ui_black.TryGet()) return black;
    GameObject* black = ResourcesLoadGUI(BlackPath);
    ui_black = black;
    GameObject* first = black ? black->TryGetChild(0) : nullptr;
    // Added only when the backdrop is loaded; later calls return the remembered object above, so
    // one tap closes one screen.
    if (Button* button = first ? first->GetComponent<Button>() : nullptr)
        button->onClick.Add([] { UI_Control::Instance().CloseLastUI(); });
    return black;
}

void GuiHelpers::ShowBlackUI(bool on, bool buttonEnabled) {
    if (!on) {
        // Reads ui_black directly, so a backdrop that has not been shown is not loaded just to be
        // hidden.
        if (GameObject* black = ui_black.TryGet()) black->SetActive(false);
        return;
    }
    GameObject* black = GetBlackUI();
    if (!black) return;
    black->SetActive(true);
    if (GameObject* child = black->TryGetChild(0))
        if (Button* button = child->GetComponent<Button>()) button->isEnabled = buttonEnabled;
}

GameObject* GuiHelpers::GetRigidUI() {
    if (GameObject* rigid = ui_rigid.TryGet()) return rigid;
    ui_rigid = ResourcesLoadGUI(RigidPath);
    return ui_rigid.TryGet();
}

void GuiHelpers::ShowRigidBg(bool on, Color color, bool fade, const WaitSeconds* delay,
                             std::function<void()> action) {
    if (on) {
        GameObject* rigid = GetRigidUI();
        if (!rigid) return;
        if (Widget* tint = FirstChildWidget(*rigid)) tint->SetColor(color);
        rigid->SetActive(true);
        Panel* panel = rigid->GetComponent<Panel>();
        // With a fade the action waits for its end; without one, or without a panel, it runs
        // before this method returns.
        if (fade && panel) {
            FadeIn(*panel, delay, std::move(action), RigidFadeIn);
            return;
        }
        if (panel) panel->alpha = 1;
        if (action) action();
        return;
    }
    GameObject* rigid = ui_rigid.TryGet();
    if (!rigid) return;
    Panel* panel = rigid->GetComponent<Panel>();
    if (fade && panel)
        FadeOut(*panel, delay, std::move(action), RigidFadeOut);
    else
        rigid->SetActive(false);
}

void GuiHelpers::FadeIn(Panel& panel, const WaitSeconds* wait, std::function<void()> action, float speed) {
    OrvetCoroutine::Start(Fade(&panel, wait, std::move(action), speed, true), "FadeInCoroutine");
}

void GuiHelpers::FadeOut(Panel& panel, const WaitSeconds* wait, std::function<void()> action, float speed) {
    OrvetCoroutine::Start(Fade(&panel, wait, std::move(action), speed, false), "FadeOutCoroutine");
}

// --- Dimming. The stage is dimmed by a dusk layer drawn under the HUD and every screen; its
// panel's alpha is the strength.

GameObject* GuiHelpers::GetDimUI() {
    if (GameObject* dim = ui_dim.TryGet()) return dim;
    GameObject* dim = ResourcesLoadGUI(DimPath);
    Panel* panel = dim ? dim->GetComponent<Panel>() : nullptr;
    // Only a layer with a Panel is remembered, which is why BlurStrength and SetCameraBlurOnNow
    // use the panel without a null check.
    if (!panel) return nullptr;
    // Starts clear and switched off, so loading the layer does not count as dimming in
    // IsCameraBlur.
    panel->alpha = 0;
    dim->SetActive(false);
    ui_dim = dim;
    return dim;
}

Routine GuiHelpers::CameraBlurRoutine(bool on) {
    // With no dusk layer there is nothing to dim, as with a camera lacking its post-process.
    Ref<GameObject> dim = Instance().GetDimUI();
    if (!dim) co_return;
    dim->SetActive(true);
    Ref<Panel> panel = dim->GetComponent<Panel>();
    float goal = on ? 1.0f : 0.0f;
    float speed = on ? BlurInSpeed : BlurOutSpeed;
    // Starts from the strength reached so far, so a change of direction does not jump. Turned off
    // at 0.6, the dimming is gone after 0.6 / 4 = 0.15 seconds.
    float strength = panel->alpha;
    while (strength != goal) {
        float step = Time::deltaTime() * speed;
        strength = strength < goal ? std::min(goal, strength + step) : std::max(goal, strength - step);
        // The layer may have been destroyed while the routine waited for the next frame.
        if (!panel) co_return;
        panel->alpha = strength;
        co_await WaitFrame{};
    }
    // The layer stays active through the fade out and is switched off only at zero.
    if (!on && dim) dim->SetActive(false);
}

void GuiHelpers::SetCameraBlur(bool on) {
    // Two routines running at once would pull the same alpha in opposite directions.
    OrvetCoroutine::Stop(coSetCameraBlur);
    coSetCameraBlur = OrvetCoroutine::Start(CameraBlurRoutine(on), "SetCameraBlur");
}

void GuiHelpers::SetCameraBlurOnNow() {
    // A fade still running would overwrite the full strength set below.
    OrvetCoroutine::Stop(coSetCameraBlur);
    GameObject* dim = GetDimUI();
    if (!dim) return;
    dim->SetActive(true);
    dim->GetComponent<Panel>()->alpha = 1;
}

bool GuiHelpers::IsCameraBlur() const {
    const GameObject* dim = ui_dim.TryGet();
    // True during a fade out as well, until the layer is switched off.
    return dim && dim->activeSelf();
}

float GuiHelpers::BlurStrength() const {
    const GameObject* dim = ui_dim.TryGet();
    if (!dim || !dim->activeSelf()) return 0;
    return dim->GetComponent<Panel>()->alpha;
}

// --- Counters and gauges.

Routine GuiHelpers::PointAnimation(Ref<Label> label, float delay, float duration, float current,
                                   float target) {
    // The cast drops the fraction, so 12.9 is shown as 12.
    label->SetText(std::to_string(static_cast<long long>(current)));
    // From 100 to 400 in 2 seconds the step is 150 a second. From 3 to 3.5 the distance is under
    // 1, so the step is 1 a second and takes half a second.
    float distance = std::abs(target - current);
    // A short way is walked at one a second rather than in a flash.
    float step = distance < 1 || duration <= 0 ? 1.0f : distance / duration;
    co_await WaitSeconds{delay};
    label->gameObject().SetLocalScale(Vec3(CountingScale));
    while (current != target) {
        float move = step * Time::deltaTime();
        // Clamped to the target whether counting up or down, so the loop's != test is sure to end.
        current = current < target ? std::min(target, current + move) : std::max(target, current - move);
        label->SetText(std::to_string(static_cast<long long>(current)));
        co_await WaitFrame{};
    }
    label->gameObject().SetLocalScale(Vec3(1));
    label->SetText(std::to_string(static_cast<long long>(target)));
}

Routine GuiHelpers::GaugeAnimation(Ref<ProgressBar> bar, float delay, float duration, float current,
                                   float target, int overCount, std::function<void()> action) {
    bar->SetValue(current);
    // Each full turn of the gauge counts as 1. From 0.5 to 0.25 with one turn over and a duration
    // of 1.5, the way is 0.75 and the step 0.5 a second.
    float step = duration > 0 ? (target + float(overCount) - current) / duration : 0;
    co_await WaitSeconds{delay};
    // With no time to fill in, the gauge settles at once.
    while (step > 0 && current < target + float(overCount)) {
        current += step * Time::deltaTime();
        if (current > 1) {
            // The gauge has filled: the surplus carries over into the next turn, and lowering
            // overCount by one as well keeps the distance still to go unchanged.
            current -= 1;
            --overCount;
            if (action) action();
        }
        bar->SetValue(current);
        co_await WaitFrame{};
    }
    // The last step may have gone past the target, so the exact value is set here.
    bar->SetValue(target);
}

Routine GuiHelpers::GaugeAnimationRatio(Ref<ProgressBar> bar, float delay, float speed, float targetRatio,
                                        int overCount, Ref<Label> label) {
    bar->SetValue(0);
    co_await WaitSeconds{delay};
    if (Label* shown = label.TryGet()) shown->SetText("0");
    // With overCount 2 and a ratio of 0.3 the gauge fills fully twice and then to 0.3, starting
    // from 0 each time.
    for (int pass = 0; pass <= overCount; ++pass) {
        float goal = pass == overCount ? targetRatio : 1.0f;
        float value = 0;
        // A speed of zero or less skips the filling, as the loop would otherwise not end.
        while (speed > 0 && value < goal) {
            value += speed * Time::deltaTime();
            bar->SetValue(value);
            co_await WaitFrame{};
        }
        // The label is optional and may be gone by now, so it is looked up again after each pass.
        // Stopping the clip first restarts it even if the last pass's play has not finished.
        if (Label* shown = label.TryGet()) {
            shown->SetText(std::to_string(pass));
            if (ClipPlayer* clip = shown->gameObject().GetComponent<ClipPlayer>()) {
                clip->Stop();
                clip->Play();
            }
        }
    }
    bar->SetValue(targetRatio);
}

// --- The input lock.

void GuiHelpers::DisableInput(bool disable) {
    InputLock::DisableInput(disable);
}

bool GuiHelpers::IsDisableInput() {
    return InputLock::IsDisabled();
}

// --- The canvas camera.

UiCamera& GuiHelpers::GetCamUI() {
    return UiCamera::Main();
}

unsigned GuiHelpers::GetUIcamLayer() {
    return GetCamUI().cullingMask;
}

void GuiHelpers::SetUIcamLayer(unsigned mask) {
    GetCamUI().cullingMask = mask;
}

// --- The extra camera and the canvas. The canvas may stand letterboxed in the window, so both go
// through window pixels rather than shares of the screen.

Vec2 GuiHelpers::ExtraToUI(Vec3 world) {
    ExtraCam* extra = ExtraCam::Instance();
    Camera* camera = extra ? extra->GetCamera() : nullptr;
    // With no extra camera there is nothing to convert through, and both conversions give (0, 0).
    if (!camera) return {0, 0};
    Vec3 pixels = camera->WorldToScreenPoint(world);
    return Canvas::ScreenToCanvas({pixels.x, pixels.y});
}

Vec2 GuiHelpers::UIToExtra(Vec3 canvasPoint) {
    ExtraCam* extra = ExtraCam::Instance();
    Camera* camera = extra ? extra->GetCamera() : nullptr;
    if (!camera) return {0, 0};
    Vec2 pixels = Canvas::CanvasToScreen({canvasPoint.x, canvasPoint.y});
    // The point's z is handed to the camera along with the pixels, where it serves as the depth;
    // only x and y of the result are returned.
    Vec3 world = camera->ScreenToWorldPoint({pixels.x, pixels.y, canvasPoint.z});
    return {world.x, world.y};
}

// --- Icon layout.

Vec3 GuiHelpers::SetIconArrayPosX(int total, int index, float span) {
    // Centres the row on 0: three icons with a span of 100 stand at -100, 0 and 100.
    return {float(total - 1) * span * -0.5f + float(index) * span, 0, 0};
}

Vec3 GuiHelpers::SetIconArrayPosX2(int index, float span, int startX) {
    // Not centred: index 0 stands at startX and the rest follow to the right.
    return {float(startX) + float(index) * span, 0, 0};
}

Vec3 GuiHelpers::SetIconArrayPosY(int total, int index, int span) {
    // Centres a column with index 0 at the top: three icons with a span of 50 stand at 50, 0 and
    // -50. The arithmetic is in whole numbers, so two icons with a span of 5 stand at 2 and -3.
    return {0, float(span * (total - 1) / 2 - index * span), 0};
}

Vec3 GuiHelpers::SetIconArrayPosY2(int index, int span) {
    return {0, float(index * span), 0};
}

// Centres a grid on 0, with a short last row centred by its own count. Five icons in 3 columns,
// spans 100 and 80: index 0 is at (-100, 40), and index 3, first of the two in the last row, at
// (-50, -40). columns must not be 0.
Vec3 GuiHelpers::SetIconArrayPosXY(int total, int columns, int index, float spanX, float spanY) {
    int row = index / columns;
    int column = index - row * columns;
    int remainder = total % columns;
    int lastRow = (total - 1) / columns;
    // An index before the remainder lies in a full row. When total divides evenly the remainder is
    // 0 and every valid index takes this branch.
    int count = index < total - remainder ? std::min(columns, total) : remainder;
    return {float(column) * spanX - float(count - 1) * spanX * 0.5f,
            float(lastRow) * spanY * 0.5f - float(row) * spanY, 0};
}

Vec3 GuiHelpers::SetIconArrayPosXY2(int columns, int index, float spanX, float spanY) {
    int row = index / columns;
    int column = index - row * columns;
    // Rows run down from y = 0, and a short last row keeps the full rows' columns. With 3 columns
    // and spans of 100 and 80, index 4 is at (0, -80).
    return {float(columns - 1) * spanX * -0.5f + float(column) * spanX, -float(row) * spanY, 0};
}

} // namespace mb
