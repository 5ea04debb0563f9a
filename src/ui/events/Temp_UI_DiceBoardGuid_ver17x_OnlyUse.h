#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace mb {

class Label;
class Sprite;
class TextureWidget;

// On a dice board's guide: the pictures this edition leaves out switched off, and one text moved,
// resized and given other words. It changes no state.
class Temp_UI_DiceBoardGuid_ver17x_OnlyUse : public Component {
public:
    Ref<TextureWidget> img_snail;
    Ref<Sprite> img_snailShadow, bg_inner;
    Ref<Label> changeText, macaronRoundText;
    Vec3 changeTextLocalPos{0};
    // 0 keeps the label's own width or height.
    std::vector<int> changeTextBoundSize{0, 0};
    std::string changeLocalizationKey1, macaronChangeText;
    MB_FIELDS(Temp_UI_DiceBoardGuid_ver17x_OnlyUse, MB_FIELD(img_snail), MB_FIELD(img_snailShadow),
              MB_FIELD(bg_inner), MB_FIELD(changeText), MB_FIELD(changeTextLocalPos),
              MB_FIELD(changeTextBoundSize), MB_FIELD(changeLocalizationKey1), MB_FIELD(macaronRoundText),
              MB_FIELD(macaronChangeText))

    // The label's own text key, held back while another text shows; empty when it has none.
    std::string localizeComponent;

    // The label's new size: the bound's width and height, each 0 keeping the current one.
    static Vec2 BoundSize(const std::vector<int>& bound, Vec2 current);

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace mb
