/*
 * Keeps one extra camera on hand for screens that show world objects in a window. The first
 * component to wake registers itself, and screens reach it through the static getter. Turning it
 * on sets pose, zoom, viewport and clearing before enabling the camera; turning it off only
 * disables it, so the last settings stay.
 */
#include "flow/ExtraCam.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "foundation/MotionHelpers.h"

namespace mb {
namespace {

const RegisterComponent<ExtraCam> registration("ExtraCam");

Ref<ExtraCam> instance;

const bool resetHook = [] {
    // The reference lives outside any scene, so an engine reset has to empty it.
    Engine::OnReset([] { instance.Reset(); });
    return true;
}();

} // namespace

ExtraCam* ExtraCam::Instance() {
    return instance.TryGet();
}

Camera* ExtraCam::GetCamera() const {
    return camera.TryGet();
}

void ExtraCam::Awake() {
    // A camera already assigned through the field is kept, and its enabled state is left alone.
    if (!camera) {
        camera = GetComponent<Camera>();
        if (Camera* own = camera.TryGet()) own->SetEnabled(false);
    }
    if (!instance) instance = this;
}

void ExtraCam::OnDestroy() {
    // Only the registered camera clears the reference; destroying a later duplicate leaves the
    // first in place.
    if (instance.TryGet() == this) instance.Reset();
}

// Above 1 the factor shrinks the height, otherwise the width. A half by half window at y 0 gives
// (0.3, 0.25, 0.4, 0.5) for factor 0.8 and (0.25, 0.3, 0.5, 0.4) for 1.25.
Vec4 ExtraCam::Calc_ExtraCamRect(int, int y, float width, float height) {
    const ScreenRatio& screen = GameManager::Instance();
    const float f = screen.GetScreenRatioFactorReal();
    const float dy = y == 0 ? 0.0f : float(y) / float(screen.screenHeight);
    if (f > 1) return {(1 - width) * 0.5f, dy + (1 - height / f) * 0.5f, width, height / f};
    return {(1 - f * width) * 0.5f, dy + (1 - height) * 0.5f, f * width, height};
}

void ExtraCam::ExtraCamOn(Vec3 position, Vec3 eulerAngles, float orthographicSize, int x, int y, float width,
                          float height, bool depthOnly) {
    ExtraCamOn(position, math::Euler(eulerAngles), orthographicSize, x, y, width, height, depthOnly);
}

void ExtraCam::ExtraCamOn(Vec3 _pos, Quat _rot, float _size, int _x, int _y, float _width, float _height,
                          bool _depthOnly) {
    Camera* view = GetCamera();
    if (!view) return;
    GameObject& object = view->gameObject();
    object.SetPosition(_pos);
    object.SetRotation(_rot);
    view->orthographicSize = _size;
    const int x = _x, y = _y;
    const float width = _width, height = _height;
    const bool depthOnly = _depthOnly;
    ExtraCam_SetRect(x, y, width, height);
    // Depth clearing keeps the colours already drawn, so the background colour matters only for a
    // solid clear.
    view->clear = int(depthOnly ? Camera::Clear::Depth : Camera::Clear::Solid);
    if (!depthOnly) view->background = BackgroundColor;
    view->SetEnabled(true);
}

void ExtraCam::ExtraCam_SetRect(int x, int y, float width, float height) {
    if (Camera* view = GetCamera()) view->viewport = Calc_ExtraCamRect(x, y, width, height);
}

void ExtraCam::ShakeExtraCam() {
    if (Camera* view = GetCamera())
        MotionHelpers::Instance().ShakeTrans(view->gameObject(), ShakeFirstSwing, ShakeSpeed, ShakeSwings,
                                             nullptr, ShakeReduce);
}

void ExtraCam::ExtraCamOff() {
    if (Camera* view = GetCamera()) view->SetEnabled(false);
}

} // namespace mb
