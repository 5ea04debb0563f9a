#pragma once
#include "foundation/sheets/Entity_Equip.h"

#include <string>

namespace mb {

class GameObject;
class Unit;

// Where an accessory goes by its placement kind (the row's `hideAcce`): worn on the head or a spine
// bone, it is part of the fur mesh on a bone of its own ("Bip001 Head Acce", "Bip001 Spine Acce",
// "Bip001 Spine1 Acce", "Bip001 Spine2 Acce"), which the kind sizes and raises; a floating pet or a
// ride is an object of its own beside the cat.
class CatAccessories {
public:
    enum class Place { None, Head, Spine0, Spine1, Spine2, Pet, Ride };

    static Place PlaceOf(int kind);
    // The model variable of the fur that wears an accessory of that place, or none.
    static const char* VariableOf(Place place);
    static const char* BoneOf(Place place);
    // Sizes and raises the accessory's bone by its kind and the cat's type, and sets the state
    // machine's "moveType"; answers the bone (the unit's _acceTrans), or none when the kind is not worn.
    static GameObject* Wear(Unit& unit, const Entity_Equip::Param& row);
    // The raise of a kind-13 accessory above the cheeks, by the type's cheek size and fatness.
    static float CheekRaise(float cheekSize, float fat);
    // The "moveType" an accessory kind gives the cat's running.
    static int MoveTypeOf(int kind);
};

} // namespace mb
