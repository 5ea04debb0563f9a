#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Canvas.h"

namespace mb {

// Keeps an object at a point of its parent's widget, or of the canvas (the top bar sits at the
// canvas's top edge whatever the window's shape): point is the share of that rectangle, (0.5, 1)
// its top centre, and offset is added in the parent's units. With fill, the object's own widget
// takes the whole rectangle's size (a backdrop); with fillWidth, its width alone (a band along an
// edge, as wide as the window however wide that is).
class Anchor : public Component {
public:
    Vec2 point{0.5f, 0.5f};
    Vec2 offset{0, 0};
    bool canvas = false;
    bool fill = false;
    bool fillWidth = false;
    MB_FIELDS(Anchor, MB_FIELD(point), MB_FIELD(offset), MB_FIELD(canvas), MB_FIELD(fill),
              MB_FIELD(fillWidth))

    // Places the object now.
    void Apply();

protected:
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

} // namespace mb
