#pragma once
#include "foundation/sheets/Entity_Equip.h"
#include "state/records/UnitData.h"

#include <string>

namespace mb {

class Sprite;

// The pictures of equipment on the cat screens: a piece's own icon (the render of its model), the
// unknown mark for a piece whose picture is not drawn yet, and a cat's slot with what it wears or
// that slot's empty-slot picture.
class EquipIcons {
public:
    // An empty slot shows this prefix and the slot's number, from the item atlas.
    static constexpr const char* EmptySlot = "base";
    static constexpr const char* EmptySlotAtlas = "atlas_item";
    static constexpr const char* Unknown = "icon_unknown";
    static constexpr const char* SignAtlas = "atlas_ui1";

    struct Picture {
        std::string atlas;
        std::string sprite;
    };
    // The piece's picture, or the unknown mark while it has none.
    static Picture Of(const Entity_Equip::Param* row);
    static void Dress(Sprite* icon, const Entity_Equip::Param* row);
    static void SetUnitEquipIcon(Sprite* icon, const UnitData& data, int slot);
};

} // namespace mb
