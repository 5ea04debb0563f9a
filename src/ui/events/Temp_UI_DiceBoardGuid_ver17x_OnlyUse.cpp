/*
 * Adjusts a dice board's guide each time it is enabled: three pictures are switched off and two
 * labels get new content. Awake first moves the label's own text key into localizeComponent, and
 * OnEnable falls back on that key when no replacement key is set.
 */
#include "ui/events/Temp_UI_DiceBoardGuid_ver17x_OnlyUse.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/Localization.h"

#include <cmath>

namespace mb {
namespace {

const RegisterComponent<Temp_UI_DiceBoardGuid_ver17x_OnlyUse>
    registration("Temp_UI_DiceBoardGuid_ver17x_OnlyUse");

} // namespace

Vec2 Temp_UI_DiceBoardGuid_ver17x_OnlyUse::BoundSize(const std::vector<int>& bound, Vec2 current) {
    // A missing entry counts as 0. A kept size loses its fraction: a bound of {300, 0} on a label
    // of 240.7 by 80.9 gives 300 by 80.
    const int width = bound.size() > 0 ? bound[0] : 0;
    const int height = bound.size() > 1 ? bound[1] : 0;
    return {width != 0 ? float(width) : std::trunc(current.x),
            height != 0 ? float(height) : std::trunc(current.y)};
}

void Temp_UI_DiceBoardGuid_ver17x_OnlyUse::Awake() {
    // An empty key is not taken over, so localizeComponent then stays empty.
    if (Label* label = changeText.TryGet(); label && !label->key.empty()) {
        localizeComponent = label->key;
        label->key.clear();
    }
}

void Temp_UI_DiceBoardGuid_ver17x_OnlyUse::OnEnable() {
    if (TextureWidget* snail = img_snail.TryGet()) snail->SetEnabled(false);
    if (Sprite* shadow = img_snailShadow.TryGet()) shadow->SetEnabled(false);
    if (Sprite* inner = bg_inner.TryGet()) inner->SetEnabled(false);
    if (Label* label = changeText.TryGet()) {
        label->gameObject().SetLocalPosition(changeTextLocalPos);
        const Vec2 size = BoundSize(changeTextBoundSize, {label->width, label->height});
        label->SetSize(size.x, size.y);
        // The replacement key wins over the label's own; with neither, the text is left alone.
        if (!changeLocalizationKey1.empty())
            label->SetText(Localization::Get(changeLocalizationKey1));
        else if (!localizeComponent.empty())
            label->SetText(Localization::Get(localizeComponent));
    }
    // This text is set as it stands, not looked up as a key, so an empty one blanks the label.
    if (Label* round = macaronRoundText.TryGet()) round->SetText(macaronChangeText);
}

} // namespace mb
