#pragma once
#include "engine/core/Math.h"
#include "foundation/sheets/Entity_Equip.h"

namespace mb {

class GameObject;
class Unit;

// The worn things that are objects of their own beside the cat rather than part of its fur: a
// floating pet or a ride of the accessory slot, and the walking friend of the friend slot. Each is
// a template of `content/templates/Equip/` wearing the row's model.
class CatPets {
public:
    static constexpr const char* FloatingPath = "Equip/FloatingPet";
    static constexpr const char* RidePath = "Equip/Ride";
    static constexpr const char* FriendPath = "Equip/Friend";

    // The floating pet of a kind-11, 12 or 14 accessory, bound to the cat's body.
    static GameObject* MakeFloatingPet(Unit& unit, const Entity_Equip::Param& row);
    // The ride of a kind-19, 21, 22, 24 or 25 accessory, parked beside the cat's work.
    static GameObject* MakeRide(Unit& unit, const Entity_Equip::Param& row);
    static void RideSetting(Unit& unit, float distance, int moveType);
    // The walking friend, at the body's position; in the forest it follows the cat from now on.
    static void MakeFriend(Unit& unit, const Entity_Equip::Param& row, bool inStage);
    // The walking friend sets off to where its cat walks.
    static void SendPet(const Unit& unit, Vec3 target);
    // A floating pet shown or hidden while the cat does certain work.
    static void ViewAcce_DoWork(Unit& unit, bool show);
    // On a body shown on a screen: the floating pet or ride of the cat's accessory, and its friend,
    // on the body's layer; none when the cat wears no such thing.
    static GameObject* MakeRoomAccessory(const Unit& unit, GameObject& body);
    static GameObject* MakeRoomFriend(const Unit& unit, GameObject& body);
    // The friend of that equipment row beside a body on a screen.
    static GameObject* MakeRoomFriend(const Entity_Equip::Param& row, GameObject& body);
    // Whether the accessory object is one of the cat's own objects (a pet or a ride), not a bone.
    static bool IsOwnObject(const Unit& unit);
    static bool IsOwnObject(const GameObject* accessory);
};

} // namespace mb
