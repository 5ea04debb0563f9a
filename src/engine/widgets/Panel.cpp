/*
 * Works out where a panel's clip region lies and what clip and alpha follow from the panels above
 * it. Nothing is cached: FinalClip and FinalAlpha climb through parentPanel on each call, so a
 * changed field counts from the next call on.
 */
#include "engine/widgets/Panel.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace mb {
namespace {
const RegisterComponent<Panel> registration("Panel");
} // namespace

Rect Panel::LocalClipRect() const {
    return {clipOffset.x - clipSize.x * 0.5f, clipOffset.y - clipSize.y * 0.5f, clipSize.x, clipSize.y};
}

void Panel::WorldCorners(Vec2 out[4]) const {
    if (clipping == PanelClipping::None) {
        Vec2 half = Canvas::Size() * 0.5f;
        out[0] = {-half.x, -half.y};
        out[1] = {-half.x, half.y};
        out[2] = {half.x, half.y};
        out[3] = {half.x, -half.y};
        return;
    }
    Rect r = LocalClipRect();
    CornersOf(transform(), r, out);
}

// Each clipping panel can only narrow the box. Regions that don't meet leave it inverted: x from 0
// to 10 under x from 20 to 30 gives clip.x 20 and clip.z 10.
Vec4 Panel::FinalClip() const {
    Vec4 clip = NoClip;
    for (const Panel* at = this; at; at = at->parentPanel()) {
        if (at->clipping == PanelClipping::None) continue;
        Vec2 c[4];
        at->WorldCorners(c);
        clip.x = std::max(clip.x, std::min(c[0].x, c[2].x));
        clip.y = std::max(clip.y, std::min(c[0].y, c[2].y));
        clip.z = std::min(clip.z, std::max(c[0].x, c[2].x));
        clip.w = std::min(clip.w, std::max(c[0].y, c[2].y));
    }
    return clip;
}

float Panel::FinalAlpha() const {
    float a = 1;
    for (const Panel* at = this; at; at = at->parentPanel())
        a *= at->alpha;
    return a;
}

// The search starts at the parent object; starting at its own could find this panel again and the
// climbs above would not end.
Panel* Panel::parentPanel() const {
    GameObject* parent = transform().parent();
    return parent ? parent->GetComponentInParent<Panel>() : nullptr;
}

void Panel::SetClipOffset(Vec2 offset) {
    clipOffset = offset;
    NotifyMoved();
}

} // namespace mb
