/*
 * Keeps the window's size and derives the canvas from it. Size, Viewport and PixelsPerUnit are
 * worked out afresh from that one state on each call, so they agree with each other, and the two
 * conversions rest on them. A version number rises with a change of size and with an engine reset.
 */
#include "engine/widgets/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace mb {
namespace {

constexpr int DefaultWidth = 540;
constexpr int DefaultHeight = 960;

struct State {
    int width = DefaultWidth;
    int height = DefaultHeight;
    int version = 0;
} state;

const bool resetHook = [] {
    Engine::OnReset([] { state.version++; });
    return true;
}();

// The window's aspect, held at 9:21 or wider; Size and Viewport must both use this value, or the
// bars and the layout would not match.
float ViewAspect() {
    float aspect = float(state.width) / float(std::max(state.height, 1));
    return std::max(aspect, Canvas::NarrowestAspect);
}

} // namespace

void Canvas::SetScreen(int width, int height) {
    if (width == state.width && height == state.height) return;
    // At least 1, so that no later division meets a zero size.
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    state.version++;
}

int Canvas::ScreenWidth() {
    return state.width;
}

int Canvas::ScreenHeight() {
    return state.height;
}

int Canvas::Version() {
    return state.version;
}

// A window of 1920 x 1080 gives about 3413 x 1920 units; one at the 9:21 limit gives 1080 x 2520.
Vec2 Canvas::Size() {
    float aspect = ViewAspect();
    if (aspect < DesignWidth / DesignHeight) return {DesignWidth, DesignWidth / aspect};
    return {DesignHeight * aspect, DesignHeight};
}

Rect Canvas::Viewport() {
    float aspect = ViewAspect();
    float w = float(state.width), h = float(state.height);
    if (w / h > aspect) {
        float viewWidth = h * aspect;
        return {(w - viewWidth) * 0.5f, 0, viewWidth, h};
    }
    // A window of 400 x 1400 is narrower than 9:21, so the view is about 933 pixels high with a
    // bar of about 233 below and above it.
    float viewHeight = w / aspect;
    return {0, (h - viewHeight) * 0.5f, w, viewHeight};
}

float Canvas::PixelsPerUnit() {
    return Viewport().height / Size().y;
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixels) {
    Rect view = Viewport();
    float ppu = PixelsPerUnit();
    return {(pixels.x - view.center().x) / ppu, (pixels.y - view.center().y) / ppu};
}

Vec2 Canvas::CanvasToScreen(Vec2 point) {
    Rect view = Viewport();
    float ppu = PixelsPerUnit();
    return {view.center().x + point.x * ppu, view.center().y + point.y * ppu};
}

void CornersOf(const GameObject& object, Rect r, Vec2 out[4]) {
    const Vec3 local[4] = {{r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec3 world = object.TransformPoint(local[i]);
        out[i] = {world.x, world.y};
    }
}

} // namespace mb
