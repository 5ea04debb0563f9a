#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Sprite.h"
#include "foundation/sheets/Entity_SeasonEvent.h"

#include <array>
#include <optional>
#include <vector>

namespace mb {

// The exchange shop's guide: the season's currency, where it comes from, and the two best goods it
// buys (a theme or a lamp first), pictured side by side, or one alone in the middle.
class UI_SeasonEventGuideCherryBlossom : public Component {
public:
    Ref<GameObject> set_materialSpr;
    Ref<Sprite> spr_snail, spr_theme, spr_lamp;
    MB_FIELDS(UI_SeasonEventGuideCherryBlossom, MB_FIELD(set_materialSpr), MB_FIELD(spr_snail),
              MB_FIELD(spr_theme), MB_FIELD(spr_lamp))

    // The kinds of goods worth showing first, in order.
    static constexpr std::array<int, 7> RewardTypeIndexes{22, 14, 26, 28, 201, 5, 6};

    void OnStartUI();
    void OnCloseUI() {}
    void OnCloseButton();

    // The two goods the guide shows: by kind in the order above, then a second pass when one kind
    // alone was found; none where the season has no more.
    static std::array<const Entity_SeasonEvent::Param*, 2> Headline(int season);

private:
    void PlaceGoods(bool both);
    // Where the first good's frame stands beside the second, as the template places it.
    std::optional<float> besideX;
};

} // namespace mb
