/*
 * Turns an accessory's placement kind into the place it hangs, the bone and fur variable that
 * carry it, and the way the cat runs with it. These are plain lookups that keep no state; Wear is
 * the one that changes a unit. It goes from kind to place to bone name, finds that bone under the
 * body, and sets its scale and position from the type's fatness, head size and cheek size.
 */
#include "cats/CatAccessories.h"

#include "cats/CatBones.h"
#include "economy/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

// Placement kinds that have names of their own.
enum Kind {
    Default = 0,
    FloatingA = 11,
    Balloon = 12,
    CheekHead = 13,
    FloatingC = 14,
    Root = 15,
    ToyGun = 16,
    Tube = 17,
    Wings = 18,
    Kickboard = 19,
    Cape = 20,
    Broom = 21,
    Cloud = 22,
    WingsStill = 23,
    Carrier = 24,
    Car = 25
};

constexpr float HeadBase = 0.5f, HeadByHeadSize = 0.5f;
constexpr float SpineFat = 9, CapeFat = 6;

} // namespace

CatAccessories::Place CatAccessories::PlaceOf(int kind) {
    switch (kind) {
    case Default:
    case CheekHead:
        return Place::Head;
    case ToyGun:
        return Place::Spine0;
    case Tube:
        return Place::Spine1;
    case Wings:
    case Cape:
    case WingsStill:
        return Place::Spine2;
    case FloatingA:
    case Balloon:
    case FloatingC:
        return Place::Pet;
    case Kickboard:
    case Broom:
    case Cloud:
    case Carrier:
    case Car:
        return Place::Ride;
    // Kind 15 would hang at the body root, which the fur mesh does not reach; no accessory of the
    // sheet is of that kind.
    default:
        return Place::None;
    }
}

const char* CatAccessories::VariableOf(Place place) {
    switch (place) {
    case Place::Head:
        return "acceHead";
    case Place::Spine0:
        return "acceSpine0";
    case Place::Spine1:
        return "acceSpine1";
    case Place::Spine2:
        return "acceSpine2";
    default:
        return nullptr;
    }
}

// Null for pets, rides and kinds without a place; Wear takes that as the sign that there is no
// bone to size.
const char* CatAccessories::BoneOf(Place place) {
    switch (place) {
    case Place::Head:
        return "Bip001 Head Acce";
    case Place::Spine0:
        return "Bip001 Spine Acce";
    case Place::Spine1:
        return "Bip001 Spine1 Acce";
    case Place::Spine2:
        return "Bip001 Spine2 Acce";
    default:
        return nullptr;
    }
}

int CatAccessories::MoveTypeOf(int kind) {
    switch (kind) {
    case Wings:
    case Broom:
    case Carrier:
        return 1;
    case Kickboard:
        return 2;
    case Cloud:
        return 3;
    case Car:
        return 4;
    default:
        return 0;
    }
}

// The steps are compared as exact floats, so a size between them, such as 0.85, gets no raise,
// while everything from 0.7 down shares one. At size 0.9 a fatness of 0.01 raises by 0.005, and
// one of 0.02 by nothing.
float CatAccessories::CheekRaise(float cheekSize, float fat) {
    // The sheet's cheek sizes are exact steps.
    if (cheekSize == 1.0f) return fat > 0 ? 0.01f : 0.024f;
    if (cheekSize == 0.9f) {
        if (fat >= 0.015f) return 0;
        if (fat > 0) return 0.005f;
        return fat == 0 ? 0.015f : 0;
    }
    if (cheekSize == 0.8f) return fat > 0 ? 0 : 0.014f;
    if (cheekSize <= 0.7f) return 0.01f;
    return 0;
}

GameObject* CatAccessories::Wear(Unit& unit, const Entity_Equip::Param& row) {
    const int kind = row.hideAcce;
    // Set before the bone is looked up, because a ride has no worn bone and leaves early, yet must
    // still change the run. A kind without a run of its own puts the value back to 0.
    if (unit._anim) unit._anim->SetInteger("moveType", MoveTypeOf(kind));
    const char* name = BoneOf(PlaceOf(kind));
    GameObject* bone = name && unit._body ? unit._body->FindDeep(name) : nullptr;
    if (!bone) return nullptr;
    const float fat = unit._asset ? unit._asset->fatFactor : 0;
    const float headSize = unit._asset ? unit._asset->headSize : 1;
    float scale = 1;
    // Goes half as far from 1 as the head does: a head size of 1.2 gives 1.1. With a fatness of
    // exactly 0 the head size is ignored and the scale stays 1.
    if (kind == Default && fat != 0) scale = HeadBase + HeadByHeadSize * headSize;
    // At a fatness of 0.02 a tube grows to 1.18 and a cape to 1.12; wings keep 1.
    if (kind == ToyGun || kind == Tube) scale = 1 + SpineFat * fat;
    if (kind == Cape) scale = 1 + CapeFat * fat;
    // Scale and position are overwritten, not multiplied or added to, so wearing again on the same
    // bone does not pile up.
    bone->SetLocalScale(Vec3(scale));
    // The bone stands on its parent's origin, a head piece pushed forward as far as the fat face
    // swells; a kind-13 piece is raised above the cheeks.
    const float raise = kind == CheekHead && unit._asset ? CheekRaise(unit._asset->cheekSize, fat) : 0;
    const float forward = PlaceOf(kind) == Place::Head ? fat : 0;
    bone->SetLocalPosition(Vec3(0, raise, forward));
    return bone;
}

} // namespace mb
