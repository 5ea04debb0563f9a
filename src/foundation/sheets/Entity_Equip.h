/*
 * Describes a piece of equipment: its slot type, the ability it carries and what it hides on the
 * cat. Each typed method is a view over an integer column, and a setter writes straight back to
 * that column. Some views depend on more than their own column, or share one.
 */
#pragma once
#include "engine/core/Fields.h"
#include "foundation/SheetList.h"
#include "foundation/sheets/CatKinds.h"
#include "foundation/sheets/WorkKinds.h"

#include <string>

namespace mb {

// Equipment for the four cat slots.
struct Entity_Equip {
    struct Param {
        int index = 0;
        std::string name;
        std::string resName;
        int type = 0;
        int ability = 0;
        int hideEar = 0;
        int hideAcce = 0;
        int eventType = 0;
        int travel_snackType = 0;

        EquipKind K_index() const { return EquipKind(index); }
        void K_index(EquipKind value) { index = int(value); }
        EquipTypeKind K_type() const { return EquipTypeKind(type); }
        void K_type(EquipTypeKind value) { type = int(value); }
        AbilityKind K_ability() const { return AbilityKind(ability); }
        void K_ability(AbilityKind value) { ability = int(value); }
        AccePositionKind K_hideAcce() const { return AccePositionKind(hideAcce); }
        void K_hideAcce(AccePositionKind value) { hideAcce = int(value); }
        EventTypeEnableKind K_eventType() const { return EventTypeEnableKind(eventType); }
        void K_eventType(EventTypeEnableKind value) { eventType = int(value); }
        // Only exactly 1 means true; 0, 2 or a negative number all read as false.
        bool is_hideEar() const { return hideEar == 1; }
        void is_hideEar(bool value) { hideEar = value ? 1 : 0; }
        // Shares its column with K_hideAcce, so the flag and the position cannot be set
        // independently. With hideAcce at 2 the position view gives the kind numbered 2 while this
        // gives false, and setting the flag replaces that 2 with 1 or 0.
        bool is_hideAcce() const { return hideAcce == 1; }
        void is_hideAcce(bool value) { hideAcce = value ? 1 : 0; }
        // Only a friend counts as a travel snack.
        Travel_SnackType K_Travel_SnackType() const {
            // The type is checked first, so a number left in travel_snackType on other equipment
            // is ignored, though it stays in the column.
            return K_type() == EquipTypeKind::friends ? Travel_SnackType(travel_snackType)
                                                      : Travel_SnackType::None;
        }

        MB_FIELDS(Param, MB_FIELD(index), MB_FIELD(name), MB_FIELD(resName), MB_FIELD(type),
                  MB_FIELD(ability), MB_FIELD(hideEar), MB_FIELD(hideAcce), MB_FIELD(eventType),
                  MB_FIELD(travel_snackType))
    };

    SheetList<Param> list{"Equip"};
};

} // namespace mb
