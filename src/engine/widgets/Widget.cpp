/*
 * Works out where a widget lies on the canvas and how opaque it is, from its own fields and the
 * objects above it.
 */
#include "engine/widgets/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Panel.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<Widget> registration("Widget");
} // namespace

// With width 100, height 40 and pivot (0.5, 0) this runs from (-50, 0) to (50, 40).
Rect Widget::LocalRect() const {
    return {-pivot.x * width, -pivot.y * height, width, height};
}

void Widget::WorldCorners(Vec2 out[4]) const {
    Rect r = LocalRect();
    CornersOf(transform(), r, out);
}

// For a turned widget this is the upright box around its corners, which can be larger than the
// widget itself.
Rect Widget::WorldBounds() const {
    Vec2 c[4];
    WorldCorners(c);
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

float Widget::FinalAlpha() const {
    float alpha = color.a;
    for (GameObject* at = transform().parent(); at; at = at->parent()) {
        if (auto* w = at->GetComponent<Widget>()) alpha *= w->color.a;
        if (auto* p = at->GetComponent<Panel>()) alpha *= p->alpha;
    }
    // The loop starts at the parent, so a panel on this object itself is counted here.
    if (auto* own = GetComponent<Panel>()) alpha *= own->alpha;
    return alpha;
}

Panel* Widget::panel() const {
    return transform().GetComponentInParent<Panel>();
}

void Widget::SetSize(float w, float h) {
    width = std::max(w, 0.0f);
    height = std::max(h, 0.0f);
}

// Adds no quads: a plain Widget can still catch presses through raycast.
void Widget::Fill(UiMesh&, Vec4, float) {}

Vec2 Widget::ToCanvas(Vec2 local) const {
    Vec3 world = transform().TransformPoint(Vec3(local, 0));
    return {world.x, world.y};
}

} // namespace mb
