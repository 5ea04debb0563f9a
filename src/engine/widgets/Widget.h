#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiMesh.h"

namespace mb {

class Panel;

// Anything drawn on the canvas: a rectangle of a size around a pivot, with a colour whose alpha the
// panels above it multiply, and a depth that orders it among its panel's widgets. A widget that
// catches presses (raycast) covers whatever lies under it.
class Widget : public Component {
public:
    float width = 100;
    float height = 100;
    // Where the object's origin sits in the rectangle: (0, 0) bottom left, (0.5, 0.5) centre.
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();
    int depth = 0;
    bool raycast = false;
    MB_FIELDS(Widget, MB_FIELD(width), MB_FIELD(height), MB_FIELD(pivot), MB_FIELD(color), MB_FIELD(depth),
              MB_FIELD(raycast))

    // The rectangle in the object's own units.
    Rect LocalRect() const;
    // Corners in canvas units: bottom left, top left, top right, bottom right.
    void WorldCorners(Vec2 out[4]) const;
    Rect WorldBounds() const;
    // The colour's alpha times that of every widget and panel above.
    float FinalAlpha() const;
    // The nearest panel at or above this object; null when none.
    Panel* panel() const;

    void SetSize(float w, float h);
    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    void SetDepth(int d) { depth = d; }

    // Adds the widget's quads to the frame's mesh, clipped to clip, at the alpha the panels leave it.
    virtual void Fill(UiMesh& mesh, Vec4 clip, float alpha);
    // A point of the object's own plane in canvas units.
    Vec2 ToCanvas(Vec2 local) const;
};

} // namespace mb
