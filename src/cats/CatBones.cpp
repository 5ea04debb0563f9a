/*
 * Finds the bones and attach points of a body by fixed paths from its root, and scales the ears
 * and head. The getters keep nothing and search anew at each call, so a renamed or moved bone
 * breaks its path here. Cats and kittens share the spine and head paths but differ at the tail and
 * hands, which is why those getters ask for isKitty.
 */
#include "cats/CatBones.h"

#include "economy/Unit.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

// Adjacent string literals join into one path, so Spine2Path reads "Bip001/Bip001 Pelvis/Bip001
// Spine/Bip001 Spine1/Bip001 Spine2". The macros expand where they are used, so they must stay
// defined until the last path below.
#define MB_SPINE "Bip001/Bip001 Pelvis/Bip001 Spine"
#define MB_SPINE2 MB_SPINE "/Bip001 Spine1/Bip001 Spine2"
#define MB_TAIL MB_SPINE "/Bip001 Tail"
constexpr const char* Spine0Path = MB_SPINE;
constexpr const char* Spine1Path = MB_SPINE "/Bip001 Spine1";
constexpr const char* Spine2Path = MB_SPINE2;
constexpr const char* TailRootPath = MB_TAIL;
// The cat's path ends one tail bone further out than the kitten's.
constexpr const char* CatTailPath = MB_TAIL "/Bip001 Tail1/Bip001 Tail2/Bip001 Tail3";
constexpr const char* KittyTailPath = MB_TAIL "/Bip001 Tail1/Bip001 Tail2";
constexpr const char* HeadPath = MB_SPINE2 "/Bip001 Neck/Bip001 Head";
constexpr const char* KittyLeftHandPath =
    MB_SPINE2 "/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand/Bip001 L Finger0";
constexpr const char* CatRightHandPath =
    MB_SPINE2 "/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/d_r";
constexpr const char* KittyRightHandPath =
    MB_SPINE2 "/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/Bip001 R Finger0";
#undef MB_SPINE
#undef MB_SPINE2
#undef MB_TAIL

// Child 0 of the head is the eye layer, which CatBody::Make moves to the front. Anything else put
// before the ears would be scaled in their place.
constexpr int LeftEar = 1, RightEar = 2;
constexpr float HeadShrink = 4, TransShrink = 6;

} // namespace

GameObject* CatBones::GetUnit_BodyPartsTrans(GameObject& body, Unit_BodyParts part) {
    switch (part) {
    case Unit_BodyParts::Spine0:
        return GetSpine0(body);
    case Unit_BodyParts::Spine1:
        return GetSpine1(body);
    case Unit_BodyParts::Spine2:
        return GetSpine2(body);
    case Unit_BodyParts::Tail_Root:
        return GetTailRoot(body);
    case Unit_BodyParts::Head:
        return GetHead(body);
    // The tower hangs its furniture tools on the cat's bones, so these take the cat paths.
    case Unit_BodyParts::Tail:
        return GetTail(body, false);
    case Unit_BodyParts::Left_Hand:
        return GetLeftHand(body, false);
    case Unit_BodyParts::Right_Hand:
        return GetRightHand(body, false);
    }
    // Reached by a value outside the enum: the body root stands in for the bone.
    return &body;
}

GameObject* CatBones::GetSpine0(GameObject& body) {
    return body.Find(Spine0Path);
}
GameObject* CatBones::GetSpine1(GameObject& body) {
    return body.Find(Spine1Path);
}
GameObject* CatBones::GetSpine2(GameObject& body) {
    return body.Find(Spine2Path);
}
GameObject* CatBones::GetTailRoot(GameObject& body) {
    return body.Find(TailRootPath);
}
GameObject* CatBones::GetHead(GameObject& body) {
    return body.Find(HeadPath);
}
GameObject* CatBones::GetObjectParent(GameObject& body) {
    return body.Find(ObjectPoint);
}

GameObject* CatBones::GetTail(GameObject& body, bool isKitty) {
    return body.Find(isKitty ? KittyTailPath : CatTailPath);
}

// The cat's point is a child of the body root, placed by CatBody from the model's mark, while the
// kitten's is a finger bone at the end of the arm.
GameObject* CatBones::GetLeftHand(GameObject& body, bool isKitty) {
    return body.Find(isKitty ? KittyLeftHandPath : LeftHandPoint);
}

GameObject* CatBones::GetRightHand(GameObject& body, bool isKitty) {
    return body.Find(isKitty ? KittyRightHandPath : CatRightHandPath);
}

void CatBones::HideEar(Unit& unit, bool hide) {
    GameObject* head = unit._headBone.TryGet();
    // The child count must reach past the right ear, so a head with fewer than three children is
    // left alone.
    if (!head || head->childCount() <= RightEar) return;
    Vec3 size = hide || !unit._asset
                    ? Vec3(0)
                    : Vec3(unit._asset->earSizeX, unit._asset->earSizeY, unit._asset->earSizeZ);
    // The choice above also gives zero when the type's asset is missing; ears that are to show get
    // their plain size back here.
    if (!hide && !unit._asset) size = Vec3(1);
    head->GetChild(LeftEar)->SetLocalScale(size);
    head->GetChild(RightEar)->SetLocalScale(size);
}

// A fatness of 0.02 gives 0.92, and the scale reaches zero at 0.25.
Vec3 CatBones::GetHeadBoneSize(float fat) {
    return Vec3(1 - HeadShrink * fat);
}

// Grows as the head bone shrinks: a fatness of 0.02 gives 1 / 0.88, about 1.136. The fatness must
// stay below 1/6, where the divisor becomes zero. It is not the exact inverse of GetHeadBoneSize,
// as the two factors differ.
Vec3 CatBones::GetHeadTransSize(float fat) {
    return Vec3(1 / (1 - TransShrink * fat));
}

} // namespace mb
