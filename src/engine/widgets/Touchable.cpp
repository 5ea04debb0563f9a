/*
 * Works out a touchable's hit box from its own size or its widget, and gives the press, drag and
 * scroll handlers empty defaults, so a subclass overrides just those it needs.
 */
#include "engine/widgets/Touchable.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Widget.h"

namespace mb {

bool Touchable::HitCorners(Vec2 out[4]) const {
    Rect r;
    // Both sides must be positive: a size of 100 by 0 falls back to the widget's rectangle.
    if (hitSize.x > 0 && hitSize.y > 0) {
        r = {hitCenter.x - hitSize.x * 0.5f, hitCenter.y - hitSize.y * 0.5f, hitSize.x, hitSize.y};
    } else if (auto* w = GetComponent<Widget>()) {
        r = w->LocalRect();
        r.x += hitCenter.x;
        r.y += hitCenter.y;
    } else {
        return false;
    }
    CornersOf(transform(), r, out);
    return true;
}

void Touchable::OnPress(bool, Vec2) {}
void Touchable::OnClick(Vec2) {}
void Touchable::OnDragStart(Vec2) {}
void Touchable::OnDrag(Vec2) {}
void Touchable::OnDragEnd() {}
bool Touchable::OnScroll(float) {
    return false;
}

} // namespace mb
