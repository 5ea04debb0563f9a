/*
 * Places a bar's active tabs edge to edge around its middle and fits each tab's hit area, caption
 * and face to the given width.
 */
#include "ui/tower/TowerTabs.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace mb {

void TowerTabs::Lay(GameObject& bar, int width, int shown) {
    const float w = float(width);
    // The first centre lies half the span of centres left of 0: 3 tabs of 236 stand at -236, 0 and
    // 236.
    float x = float(width * (shown - 1) / -2);
    for (const auto& child : bar.Children()) {
        // Hidden tabs take no place, so callers set the active states before this and pass the
        // active count.
        if (!child->activeSelf()) continue;
        const Vec3 at = child->localPosition();
        child->SetLocalPosition({x, at.y, at.z});
        if (Button* button = child->GetComponent<Button>()) button->hitSize = {w - HitInset, FaceHeight};
        if (GameObject* label = child->Find("txt"))
            if (Label* text = label->GetComponent<Label>()) text->SetSize(w - LabelInset, LabelHeight);
        if (GameObject* face = child->Find("bg"))
            if (Sprite* sprite = face->GetComponent<Sprite>()) sprite->SetSize(w, FaceHeight);
        x += w;
    }
}

} // namespace mb
