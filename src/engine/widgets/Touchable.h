#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Canvas.h"

namespace mb {

class Widget;

// What a press reaches: buttons, scroll views, sliders, input fields. Its hit box is the widget
// on the same object unless hitSize is set; hitCenter moves it. A press begins, may turn into a
// drag, and ends with a release, over the target (a click) or not.
class Touchable : public Component {
public:
    Vec2 hitSize{0, 0};
    Vec2 hitCenter{0, 0};
    MB_FIELDS(Touchable, MB_FIELD(hitSize), MB_FIELD(hitCenter))

    // The hit box's corners in canvas units (bottom left, top left, top right, bottom right);
    // false when there is no box.
    virtual bool HitCorners(Vec2 out[4]) const;
    void SetHitSize(Vec2 size) { hitSize = size; }

    // Whether a drag may start here; a drag from a touchable that does not take it goes to the
    // scroll view around it.
    virtual bool TakesDrag(Vec2 direction) const {
        (void)direction;
        return false;
    }

    virtual void OnPress(bool pressed, Vec2 point);
    virtual void OnClick(Vec2 point);
    virtual void OnDragStart(Vec2 point);
    virtual void OnDrag(Vec2 delta);
    virtual void OnDragEnd();
    // A wheel turn over the target; false when it has no use for it.
    virtual bool OnScroll(float amount);
};

} // namespace mb
