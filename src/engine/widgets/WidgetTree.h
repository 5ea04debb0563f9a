#pragma once
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiMesh.h"

#include <vector>

namespace mb {

class GameObject;
class Panel;
class Touchable;
class Widget;

// The canvas as it stands this frame: every visible widget and touchable in drawing order, and the
// hit test that finds what a press at a point reaches.
class WidgetTree {
public:
    struct Item {
        Widget* widget = nullptr;       // drawn, or hit when it catches presses
        GameObject* model = nullptr;    // or a model standing among the widgets, drawn whole
        float outline = 0;              // the model's outline width
        Touchable* touchable = nullptr; // hit
        Panel* panel = nullptr;
        Vec4 clip = NoClip;
        float alpha = 1;
        int panelDepth = 0;
        int depth = 0;
        int order = 0;
        bool Before(const Item& other) const;
    };

    // Visible widgets and models of every scene on layers the canvas camera draws, in drawing order
    // (the last is drawn on top).
    static std::vector<Item> Collect();
    // The items that catch presses, in drawing order: touchables and widgets that catch presses,
    // on layers the canvas camera's event mask lets through (the polled input answers whatever it
    // is).
    static std::vector<Item> HitItems();
    // What a press at a canvas point reaches: the touchable at or above the topmost item hit;
    // null when nothing is hit or what is hit only covers.
    static Touchable* HitTest(Vec2 point);
    // The object of the topmost item hit (a covering widget too); null when none.
    static GameObject* TopmostAt(Vec2 point);

    // Where a press on the object lands: its hit box's or its widget's centre; false when it has
    // neither.
    static bool CenterOf(const GameObject& object, Vec2& out);
    // The object is drawn where it can be seen: active, not fully clear, inside its panel's
    // region and the canvas, and not under a widget drawn above it that catches presses. An object
    // that is no widget is judged by its activity alone.
    static bool IsShown(const GameObject& object);
};

bool PointInQuad(const Vec2 corners[4], Vec2 point);

} // namespace mb
