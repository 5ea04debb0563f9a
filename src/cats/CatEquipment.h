#pragma once
#include "cats/CatBody.h"
#include "engine/core/Routine.h"
#include "foundation/sheets/Entity_Equip.h"

#include <memory>

namespace mb {

class GameObject;
class Unit;

// What a cat wears in its four slots (hat, garment, accessory, friend) and how its eyes look:
// the saved equipment put on the body, changed when the player equips or takes off a piece (which
// leaves any other cat that wore it), and the blinking. Hat and garment become part of the fur
// mesh, so a dressed cat is still two draws.
class CatEquipment {
public:
    enum Slot { Hat = 0, Cloth = 1, Accessory = 2, Friends = 3, SlotCount = 4 };

    static void LoadEquipAll(Unit& unit);
    static void LoadEquip(Unit& unit, int slot, int index);
    // Equips the row's piece; with `change` the choice is saved (the piece already worn comes off),
    // and with `otherCheck` the piece leaves the first other cat that wore it.
    static void SetEquip(Unit& unit, const Entity_Equip::Param* row, bool change, bool otherCheck);
    static void ChangeEquip(Unit& unit, int index, bool otherCheck);
    // Draws the row's slot as the cat's record fills it.
    static void SetAppearance(Unit& unit, const Entity_Equip::Param& row, bool hidePetAndAcce);
    static void UnEquipAll(Unit& unit);
    static bool IsEmptyBuildPlace(const Unit& unit);
    // The look of the fur mesh by the cat's type and its hat and garment.
    static CatBody::Look LookOf(const Unit& unit);

    // The accessory's placement kind, and how far from a place the cat stops with it.
    static int AcceHideValue(const Unit& unit);
    static float AcceDistance(const Unit& unit);
    // The hat shown or hidden while the cat works, with the ears.
    static void ViewHead_DoWork(Unit& unit, bool show);
    // A see-through cat's piece turns as clear as its coat: the piece's own renderer, its first
    // boned one and (when it has children) its first plain one each get a faded copy of their
    // equipment material (EquipLooks::SetCloneMatAlpha).
    static void SetRendererInHeadOrAcce(GameObject& node, float alpha, float shaderOffset);

    // Shows eye tile `index` (CatLooks) on the cat's eye layer.
    static void ShowEyes(Unit& unit, int index);
    // Blinks every one to two seconds while blinking is on and no event holds the eyes.
    static Routine Twinkle(std::shared_ptr<Unit> unit);
};

} // namespace mb
