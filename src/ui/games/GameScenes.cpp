/*
 * Shows a game's scene inside a widget by way of the one camera that ExtraCam owns. Make builds
 * the scene hidden on its own layer; ShowView then aims the camera, limits it to the game layers
 * and fits its viewport to the widget. The conversions carry points between the scene and the
 * canvas through that same widget and camera.
 */
#include "ui/games/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/CameraView.h"
#include "engine/widgets/Canvas.h"
#include "flow/ExtraCam.h"

namespace mb {
namespace {

Camera* ExtraCamera() {
    ExtraCam* extra = ExtraCam::Instance();
    return extra ? extra->GetCamera() : nullptr;
}

} // namespace

// The viewport is in fractions of the screen: on a screen 1080 wide, a widget from pixel 270 to
// 810 gives x = 0.25 and width = 0.5. It is worked out once per call, so it does not follow a
// widget that moves later.
void GameScenes::FitViewport(Camera& camera, const CameraView& view) {
    Rect r = view.WorldBounds();
    Vec2 low = Canvas::CanvasToScreen({r.x, r.y}), high = Canvas::CanvasToScreen({r.xMax(), r.yMax()});
    float w = float(Graphics::ScreenWidth()), h = float(Graphics::ScreenHeight());
    if (w <= 0 || h <= 0) return;
    camera.viewport = {low.x / w, low.y / h, (high.x - low.x) / w, (high.y - low.y) / h};
}

GameObject* GameScenes::Make(std::string_view path, Vec3 origin) {
    // Names the layer only while it has no name, so repeated calls change nothing.
    if (Layers::LayerToName(BallLayer).empty()) Layers::SetName(BallLayer, BallLayerName);
    GameObject* scene = Templates::Instantiate(path);
    if (!scene) return nullptr;
    scene->SetPosition(origin);
    scene->SetLayerRecursively(SceneLayer);
    // The caller gets the scene switched off and must activate it; a template that can't be made
    // gives null.
    scene->SetActive(false);
    return scene;
}

// Each call overwrites the shared camera's place, size and mask, so the latest view shown decides
// them. False means that the camera or the view was missing and nothing was changed.
bool GameScenes::ShowView(GameObject* viewObject, Vec3 position, Vec3 euler, float size) {
    Camera* eye = ExtraCamera();
    CameraView* view = viewObject ? viewObject->GetComponent<CameraView>() : nullptr;
    if (!eye || !view) return false;
    GameObject& camera = eye->gameObject();
    camera.SetPosition(position);
    camera.SetEulerAngles(euler);
    eye->orthographicSize = size;
    eye->clear = int(Camera::Clear::Solid);
    eye->background = ExtraCam::BackgroundColor;
    eye->cullingMask = (1 << SceneLayer) | (1 << BallLayer);
    view->camera = eye;
    FitViewport(*eye, *view);
    viewObject->SetActive(true);
    return true;
}

// Only unties the camera from the view; the object's active state is left as it is.
void GameScenes::HideView(GameObject* viewObject) {
    if (!viewObject) return;
    if (CameraView* view = viewObject->GetComponent<CameraView>()) view->camera.Reset();
}

Vec2 GameScenes::WorldToCanvas(GameObject* viewObject, Vec3 world) {
    CameraView* view = viewObject ? viewObject->GetComponent<CameraView>() : nullptr;
    // Prefers the camera tied to the view and falls back to the shared one, so points can be
    // converted even while the view is untied.
    Camera* eye = view && view->camera ? view->camera.TryGet() : ExtraCamera();
    if (!eye || !view) return {0, 0};
    Rect r = view->WorldBounds();
    Vec3 v = eye->WorldToViewportPoint(world);
    // For a view starting at x = 100 and 400 wide, a viewport x of 0.25 lands at 200.
    return {r.x + v.x * r.width, r.y + v.y * r.height};
}

Vec3 GameScenes::CanvasToLocal(const GameObject* parent, Vec2 canvas) {
    const Vec3 point{canvas.x, canvas.y, 0};
    return parent ? parent->InverseTransformPoint(point) : point;
}

Vec3 GameScenes::CanvasToWorld(GameObject* viewObject, Vec2 canvas) {
    CameraView* view = viewObject ? viewObject->GetComponent<CameraView>() : nullptr;
    Camera* eye = view && view->camera ? view->camera.TryGet() : ExtraCamera();
    if (!eye || !view) return Vec3(0);
    Rect r = view->WorldBounds();
    // Guards the divisions below against a view without size.
    if (r.width <= 0 || r.height <= 0) return Vec3(0);
    // The depth given is nearClip, so the point lies on the camera's near plane and not on
    // anything in the scene.
    return eye->ViewportToWorldPoint(
        {(canvas.x - r.x) / r.width, (canvas.y - r.y) / r.height, eye->nearClip});
}

} // namespace mb
