/*
 * Picks atlas and sprite names for equipment icons, falling back to a mark the icon can show when
 * a row or its picture is missing.
 */
#include "ui/cats/EquipIcons.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "foundation/AssetManager.h"
#include "foundation/GameExtensions.h"

#include <string>

namespace mb {

EquipIcons::Picture EquipIcons::Of(const Entity_Equip::Param* row) {
    if (row) {
        std::string atlas = GameExtensions::Atlas(*row);
        SpriteAtlas* pictures = SpriteAtlas::TryGet(atlas);
        if (pictures && pictures->Find(row->resName)) return {atlas, row->resName};
    }
    return {SignAtlas, Unknown};
}

void EquipIcons::Dress(Sprite* icon, const Entity_Equip::Param* row) {
    if (!icon) return;
    // Icons are reused, so a grey look set earlier is cleared.
    icon->GrayScale(false);
    Picture picture = Of(row);
    icon->SetAtlas(picture.atlas);
    icon->SetSprite(picture.sprite);
}

void EquipIcons::SetUnitEquipIcon(Sprite* icon, const UnitData& data, int slot) {
    if (!icon) return;
    // A slot outside the saved list counts as empty instead of being read past its end.
    const int worn = slot >= 0 && size_t(slot) < data._equipSlot.size() ? data._equipSlot[size_t(slot)] : 0;
    const Entity_Equip::Param* row =
        worn > 0 ? AssetManager::Instance().asset_equip.list.Find(worn) : nullptr;
    if (row) {
        Dress(icon, row);
        return;
    }
    icon->GrayScale(false);
    icon->SetAtlas(EmptySlotAtlas);
    // Slot 2 shows "base2"; a worn index without a row ends here too.
    icon->SetSprite(EmptySlot + std::to_string(slot));
}

} // namespace mb
