/*
 * Builds floating pets, rides and walking friends from equipment templates and ties them to a
 * cat's body. The stage makers work on a Unit, whose _acceTrans, _petTrans and _petScript let
 * later calls move, show or hide the object. The room makers work on a given body and just return
 * the object, so their caller has to keep it. A ride is stored in the unit by MakeRide itself,
 * while a floating pet is stored by the caller of MakeFloatingPet. A missing template gives null,
 * and nothing is bound then.
 */
#include "cats/CatPets.h"

#include "cats/AnimationListener.h"
#include "cats/CatAccessories.h"
#include "cats/CatEquipment.h"
#include "collections/Equipment.h"
#include "economy/Unit.h"
#include "economy/Work.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "foundation/AssetManager.h"
#include "foundation/Constants.h"
#include "stage/pets/Behicle_Ride.h"
#include "stage/pets/Pet.h"
#include "stage/pets/Pet_Ground.h"

namespace mb {
namespace {

// A carrier's size follows the cat's fatness.
constexpr float CarrierByFat = 8;

GameObject* Make(const char* path, const Entity_Equip::Param& row) {
    if (!Templates::Exists(path)) return nullptr;
    return Templates::Instantiate(path, nullptr, {{"model", row.resName}});
}

// The cat's shared record: its listener holds it on a stage body.
std::shared_ptr<Unit> SharedOf(const Unit& unit) {
    const AnimationListener* listener = unit._animListener.TryGet();
    return listener ? listener->myUnit.lock() : nullptr;
}

// The row worn in the slot, when the cat owns it.
const Entity_Equip::Param* WornRow(const Unit& unit, int slot) {
    // A slot list too short to hold the slot reads as nothing worn.
    if (!unit._data || int(unit._data->_equipSlot.size()) <= slot) return nullptr;
    const int index = unit._data->_equipSlot[size_t(slot)];
    if (index < 1) return nullptr;
    const Entity_Equip::Param* row = AssetManager::Instance().asset_equip.list.Find(index);
    if (!row) return nullptr;
    std::shared_ptr<EquipData> record = Equipment::Instance().GetEquipData(*row);
    // A row without a record counts as owned; a record at level 0 does not.
    return !record || record->_level > 0 ? row : nullptr;
}

Vec3 KittenOr(const Unit& unit, Vec3 grown) {
    return unit.IsKitty() ? DEFINE::KITTY_SCALE : grown;
}

} // namespace

bool CatPets::IsOwnObject(const Unit& unit) {
    return IsOwnObject(unit._acceTrans.TryGet());
}

bool CatPets::IsOwnObject(const GameObject* accessory) {
    // The component decides: DrawAccessory destroys what passes this test, so a bone of the body
    // must not carry a Pet or a Behicle_Ride.
    return accessory && (accessory->GetComponent<Pet>() || accessory->GetComponent<Behicle_Ride>());
}

GameObject* CatPets::MakeRoomAccessory(const Unit& unit, GameObject& body) {
    const Entity_Equip::Param* row = WornRow(unit, CatEquipment::Accessory);
    if (!row) return nullptr;
    const CatAccessories::Place place = CatAccessories::PlaceOf(row->hideAcce);
    if (place == CatAccessories::Place::Pet) {
        GameObject* made = Make(FloatingPath, *row);
        if (Pet* pet = made ? made->GetComponent<Pet>() : nullptr) {
            pet->SetScale(KittenOr(unit, Vec3(1)));
            pet->SetTarget(&body, row->hideAcce, true);
            made->SetLayerRecursively(body.layer());
        }
        return made;
    }
    // Pieces worn on the body itself need no object here, so null is a normal result.
    if (place != CatAccessories::Place::Ride) return nullptr;
    GameObject* made = Make(RidePath, *row);
    if (Behicle_Ride* ride = made ? made->GetComponent<Behicle_Ride>() : nullptr) {
        ride->SetTargetRoom(body, row->hideAcce);
        made->SetLayerRecursively(body.layer());
    }
    return made;
}

GameObject* CatPets::MakeRoomFriend(const Unit& unit, GameObject& body) {
    const Entity_Equip::Param* row = WornRow(unit, CatEquipment::Friends);
    return row ? MakeRoomFriend(*row, body) : nullptr;
}

GameObject* CatPets::MakeRoomFriend(const Entity_Equip::Param& row, GameObject& body) {
    GameObject* made = Make(FriendPath, row);
    if (Pet_Ground* pet = made ? made->GetComponent<Pet_Ground>() : nullptr) {
        pet->SetTargetRoom(body);
        made->SetLayerRecursively(body.layer());
    }
    return made;
}

GameObject* CatPets::MakeFloatingPet(Unit& unit, const Entity_Equip::Param& row) {
    GameObject* made = unit._body ? Make(FloatingPath, row) : nullptr;
    Pet* pet = made ? made->GetComponent<Pet>() : nullptr;
    if (!pet) return made;
    pet->SetScale(KittenOr(unit, Vec3(1)));
    pet->SetTarget(unit._body.TryGet(), row.hideAcce, false);
    return made;
}

GameObject* CatPets::MakeRide(Unit& unit, const Entity_Equip::Param& row) {
    GameObject* made = unit._body ? Make(RidePath, row) : nullptr;
    if (!made) return nullptr;
    // SharedOf gives null when the body has no listener, and the ride then has no rider.
    if (Behicle_Ride* ride = made->GetComponent<Behicle_Ride>()) ride->rider = SharedOf(unit);
    // RideSetting finds the ride through _acceTrans, so this has to come before it.
    unit._acceTrans = Ref<GameObject>(made);
    RideSetting(unit, CatEquipment::AcceDistance(unit), CatAccessories::MoveTypeOf(row.hideAcce));
    if (row.hideAcce == Behicle_Ride::Carrier) {
        const float fat = unit._asset ? unit._asset->fatFactor : 0;
        // Replaces the scale RideSetting has just set, which is why the kitten factor is applied
        // again. A grown cat with a fatFactor of 0.05 gets 1 + 8 * 0.05 = 1.4.
        made->SetLocalScale(Vec3((1 + CarrierByFat * fat) * (unit.IsKitty() ? DEFINE::KITTY_SCALE.x : 1)));
        if (Pet* carried = made->GetComponentInChildren<Pet>()) {
            carried->SetScale(Vec3(1));
            // The pet inside is bound to the carrier, not to the cat's body.
            carried->SetTarget(made, Pet::OnRide, false);
        }
    }
    return made;
}

void CatPets::RideSetting(Unit& unit, float distance, int moveType) {
    GameObject* ride = unit._acceTrans.TryGet();
    if (!ride) return;
    // Without a parent, the local scale set below is also the world scale, whatever the size of
    // the cat.
    ride->SetParent(nullptr);
    std::shared_ptr<Work> work = unit._work.lock();
    Vec3 position;
    Quat rotation;
    // With no stage the place counts as empty, so the ride stays where it is; its scale and the
    // cat's moveType are set all the same.
    if (!CatEquipment::IsEmptyBuildPlace(unit) && work &&
        Behicle_Ride::ParkAt(*work, distance, position, rotation)) {
        ride->SetPositionAndRotation(position, rotation);
        if (Behicle_Ride* parked = ride->GetComponent<Behicle_Ride>()) {
            // The ride holds the parking pose as well, so the two must change together.
            parked->targetPos = position;
            parked->targetRot = rotation;
        }
    }
    ride->SetLocalScale(KittenOr(unit, Vec3(1)));
    if (unit._anim) unit._anim->SetInteger("moveType", moveType);
}

void CatPets::MakeFriend(Unit& unit, const Entity_Equip::Param& row, bool inStage) {
    if (!unit._body) return;
    GameObject* made = Make(FriendPath, row);
    if (!made) return;
    made->SetPosition(unit._body->position());
    made->SetName(unit._body->GetName() + "_" + made->GetName());
    unit._petTrans = Ref<GameObject>(made);
    Pet_Ground* pet = made->GetComponent<Pet_Ground>();
    // Null when the template has no Pet_Ground; SendPet then does nothing.
    unit._petScript = Ref<Pet_Ground>(pet);
    std::shared_ptr<Unit> owner = SharedOf(unit);
    // Following needs the shared record, so without a listener on the body the friend gets no
    // target.
    if (pet && inStage && owner) pet->SetTarget(owner);
}

void CatPets::SendPet(const Unit& unit, Vec3 target) {
    if (Pet_Ground* pet = unit._petScript.TryGet()) pet->SetDestination(target);
}

void CatPets::ViewAcce_DoWork(Unit& unit, bool show) {
    const int kind = CatEquipment::AcceHideValue(unit);
    // Rides and pieces worn on the body are left as they are.
    if (kind != Pet::Hover && kind != Pet::OnLine && kind != Pet::OnTail) return;
    Pet* pet = unit._acceTrans ? unit._acceTrans->GetComponent<Pet>() : nullptr;
    if (!pet) return;
    if (show)
        pet->Show();
    else
        pet->Hide();
}

} // namespace mb
