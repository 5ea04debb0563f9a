/*
 * Puts a camera's picture among the widgets by inserting a draw callback into the interface mesh.
 * Fill clips the widget's rectangle, turns it into window pixels and captures it, and the callback
 * sets the viewport and draws, either in a window's light or in the scene's. ShowCamera keeps the
 * scene renderer told of the camera held by this view, from enabling to disabling.
 */
#include "engine/widgets/CameraView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

namespace mb {
namespace {
const RegisterComponent<CameraView, Widget> registration("CameraView");
} // namespace

void CameraView::OnEnable() {
    Widget::OnEnable();
    ShowCamera(camera.TryGet());
}

void CameraView::OnDisable() {
    ShowCamera(nullptr);
    Widget::OnDisable();
}

void CameraView::ShowCamera(Camera* shown) {
    // Fill calls this each time, so an unchanged camera must end here; the renderer hears only of
    // changes, the old camera let go before the new one is taken.
    if (shown_.TryGet() == shown) return;
    if (Camera* before = shown_.TryGet()) SceneRenderer::ShowInView(*before, false);
    shown_ = Ref<Camera>(shown);
    if (shown) SceneRenderer::ShowInView(*shown, true);
}

void CameraView::DrawInWindowLight(Camera& camera, Vec2 low, Vec2 high) {
    const int x = int(std::lround(low.x)), y = int(std::lround(low.y));
    const int width = int(std::lround(high.x - low.x)), height = int(std::lround(high.y - low.y));
    if (width <= 0 || height <= 0) return;
    const Vec4 shown = camera.viewport;
    // The smoothed picture is drawn on a box of its own size, from its corner.
    const float w = float(Graphics::ScreenWidth()), h = float(Graphics::ScreenHeight());
    // The viewport is in shares of the window: a box of 270 x 480 pixels in a window of 540 x 960
    // gives (0, 0, 0.5, 0.5). The box's own place goes separately, as x and y.
    camera.viewport = {0, 0, float(width) / w, float(height) / h};
    {
        // The inner block ends the daylight's lifetime with this one draw.
        const Daylight light(Color::White(), camera.transform().rotation());
        SceneRenderer::DrawCameraSmoothed(camera, x, y, width, height);
    }
    camera.viewport = shown;
}

void CameraView::Fill(UiMesh& mesh, Vec4 clip, float alpha) {
    // A camera given after the view was shown is held from now on.
    ShowCamera(camera.TryGet());
    if (!camera || alpha <= 0) return;
    Rect r = WorldBounds();
    // Only the part inside the panels' regions shows.
    float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    float x1 = std::min(r.xMax(), clip.z), y1 = std::min(r.yMax(), clip.w);
    if (x1 <= x0 || y1 <= y0) return;
    Vec2 low = Canvas::CanvasToScreen({x0, y0}), high = Canvas::CanvasToScreen({x1, y1});
    Ref<Camera> view = camera;
    const bool turnSun = stageLight;
    const bool window = windowLight;
    // The callback holds copies and a reference to the camera, not the widget itself, and looks
    // the camera up again when it runs, as it may be gone by then.
    mesh.Insert([view, low, high, turnSun, window] {
        Camera* c = view.TryGet();
        if (!c) return;
        float w = float(Graphics::ScreenWidth()), h = float(Graphics::ScreenHeight());
        const Vec4 shown{low.x / w, low.y / h, (high.x - low.x) / w, (high.y - low.y) / h};
        c->viewport = shown;
        if (window) {
            DrawInWindowLight(*c, low, high);
            return;
        }
        // The sun's direction is shared by whatever is drawn, so it is kept here and set back
        // after the draw.
        const Vec3 sun = Lighting::sunDirection();
        if (turnSun) Lighting::SetSunDirection(Lighting::SunSeenFrom(c->transform().rotation()));
        SceneRenderer::DrawCamera(*c);
        Lighting::SetSunDirection(sun);
    });
}

} // namespace mb
