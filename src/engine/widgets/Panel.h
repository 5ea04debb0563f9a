#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EnumNames.h"
#include "engine/widgets/UiMesh.h"

namespace mb {

enum class PanelClipping { None, Rect };
inline constexpr EnumName<PanelClipping> PanelClippingNames[] = {{"none", PanelClipping::None},
                                                                 {"rect", PanelClipping::Rect}};
MB_ENUM_CODEC(PanelClipping, PanelClippingNames)

// A group of widgets drawn together. Panels are drawn by depth, their widgets by theirs; a
// panel's alpha multiplies everything below it, and a clipping panel hides what lies outside its
// region. A scroll view moves the panel's object and shifts the region back the opposite way, so
// the window stays where it is while the content moves; every such move is told to onMove.
class Panel : public Component {
public:
    int depth = 0;
    float alpha = 1;
    PanelClipping clipping = PanelClipping::None;
    // The clip region's size and its centre relative to the object, in the object's units.
    Vec2 clipSize{0, 0};
    Vec2 clipOffset{0, 0};
    MB_FIELDS(Panel, MB_FIELD(depth), MB_FIELD(alpha), MB_FIELD(clipping), MB_FIELD(clipSize),
              MB_FIELD(clipOffset))

    Callbacks<Panel&> onMove;

    // The clip region's corners in canvas units: bottom left, top left, top right, bottom right.
    // Without clipping, the whole canvas.
    void WorldCorners(Vec2 out[4]) const;
    // The region in the object's own units.
    Rect LocalClipRect() const;
    // This panel's region cut by every clipping panel above, in canvas units (x, y, xMax, yMax).
    Vec4 FinalClip() const;
    float FinalAlpha() const;
    Panel* parentPanel() const;
    void SetClipOffset(Vec2 offset);
    void NotifyMoved() { onMove.Invoke(*this); }
};

} // namespace mb
