/*
 * Builds a target rectangle in the parent's units, from the canvas or the parent's widget, then
 * places the object at a share of it. Apply runs again each late update, so changes of the window
 * or parent are followed.
 */
#include "engine/widgets/Anchor.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Widget.h"

namespace mb {
namespace {
const RegisterComponent<Anchor> registration("Anchor", {{"Apply", &Anchor::Apply}});
} // namespace

void Anchor::Apply() {
    GameObject* parent = transform().parent();
    Rect target;
    Widget* parentWidget = parent ? parent->GetComponent<Widget>() : nullptr;
    if (canvas || !parentWidget) {
        const Vec2 size = Canvas::Size();
        Vec3 low(-size.x * 0.5f, -size.y * 0.5f, 0), high(size.x * 0.5f, size.y * 0.5f, 0);
        if (parent) {
            low = parent->InverseTransformPoint(low);
            high = parent->InverseTransformPoint(high);
        }
        target = {low.x, low.y, high.x - low.x, high.y - low.y};
    } else {
        target = parentWidget->LocalRect();
    }
    // With no parent and a canvas of 1080 x 1920, point (0.5, 1) and offset (0, -40) give x = -540
    // + 540 = 0 and y = -960 + 1920 - 40 = 920.
    Vec3 at(target.x + point.x * target.width + offset.x, target.y + point.y * target.height + offset.y,
            transform().localPosition().z);
    if (at != transform().localPosition()) transform().SetLocalPosition(at);
    if (auto* own = fill || fillWidth ? GetComponent<Widget>() : nullptr)
        own->SetSize(target.width, fill ? target.height : own->height);
}

} // namespace mb
