#pragma once
#include "engine/core/Math.h"

namespace mb {

class GameObject;

// A rectangle in canvas units or pixels: its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The canvas every screen is laid out on: 1080 x 1920 units, origin at the centre, y up. The side
// that the window's aspect makes longer is widened, so nothing is cut: sideways to any width, so
// that a landscape window shows the forest whole; taller only up to 9:21, beyond which bars fill
// the rest of the window.
class Canvas {
public:
    static constexpr float DesignWidth = 1080;
    static constexpr float DesignHeight = 1920;
    static constexpr float NarrowestAspect = 9.0f / 21.0f;
    // The layer the widgets and the objects standing among them are on.
    static constexpr int UiLayer = 5;

    // The window's size in pixels; the driver and the window call it on every resize.
    static void SetScreen(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();
    // The canvas in units: 1080 x 1920 with one side widened.
    static Vec2 Size();
    // Where the view stands in the window, in pixels from the bottom left.
    static Rect Viewport();
    static float PixelsPerUnit();
    // Window pixels (from the bottom left) to canvas units and back.
    static Vec2 ScreenToCanvas(Vec2 pixels);
    static Vec2 CanvasToScreen(Vec2 point);
    // Grows with every change of size, so that whatever depends on it can tell.
    static int Version();
};

// A rectangle of an object's own plane as corners in canvas units: bottom left, top left, top
// right, bottom right.
void CornersOf(const GameObject& object, Rect local, Vec2 out[4]);

} // namespace mb
