#pragma once
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"

#include <string>

namespace mb {

class GameObject;
class Unit;

// The run-wide manager's helpers for bodies: the bones and attach points of a cat or kitten by their
// paths below the body root, its ears under headgear, its head size by fatness, and the names of
// the materials' shaders (one program of the look serves them all).
class CatBones : public MethodGroup<CatBones> {
public:
    enum class Unit_BodyParts {
        Spine0 = 0,
        Spine1 = 1,
        Spine2 = 2,
        Tail = 3,
        Tail_Root = 4,
        Left_Hand = 5,
        Right_Hand = 6,
        Head = 7
    };

    static constexpr const char* LeftHandPoint = "d_l";
    static constexpr const char* RightHandPoint = "d_r";
    static constexpr const char* ObjectPoint = "d_obj";
    static constexpr const char* SkeletonRoot = "Bip001";

    static GameObject* GetUnit_BodyPartsTrans(GameObject& body, Unit_BodyParts part);
    static GameObject* GetSpine0(GameObject& body);
    static GameObject* GetSpine1(GameObject& body);
    static GameObject* GetSpine2(GameObject& body);
    static GameObject* GetTailRoot(GameObject& body);
    static GameObject* GetHead(GameObject& body);
    static GameObject* GetObjectParent(GameObject& body);
    static GameObject* GetTail(GameObject& body, bool isKitty);
    static GameObject* GetLeftHand(GameObject& body, bool isKitty);
    static GameObject* GetRightHand(GameObject& body, bool isKitty);

    // Ears (the head's children 1 and 2) folded away under headgear, or back at the type's size.
    static void HideEar(Unit& unit, bool hide);
    // The head bone's scale for a fatness: (1 - 4 x fat) on every axis.
    static Vec3 GetHeadBoneSize(float fat);
    static Vec3 GetHeadTransSize(float fat);

    static const char* Shader_Unit_Normal() { return "Custom/OutlineUnit"; }
    static const char* Shader_Unit_Alpha() { return "Custom/OutlineUnit_Alpha"; }
    static const char* Shader_Unit_GlowRimLight() { return "Custom/OutlineUnit_GlowRimLight"; }
    static const char* Shader_Unit_Slice_GlowRimLight() { return "Custom/OutlineSlice Glow&RimLight"; }
    static const char* Shader_Unit_Slice() { return "Custom/OutlineSlice"; }
    static const char* Shader_Equip_Normal() { return "Custom/OutlineLight"; }
    static const char* Shader_Equip_Alpha() { return "Custom/OutlineAlpha_Equip"; }
};

} // namespace mb
