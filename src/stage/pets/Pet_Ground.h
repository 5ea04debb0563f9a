#pragma once
#include "cats/PetLook.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace mb {

class ClipPlayer;
class ModelRenderer;
class NavMeshAgent;
class ParticleSystem;
class Unit;

// The walking friend of a cat's friend slot. On the stage it strolls to spots beside its cat's work
// place and now and then plays its special motion in its other look; whenever the cat sets off, the
// cat's movement code sends it to the same point. On a screen body it stands beside the body and
// runs on the spot. Its clips, on its first child, are walk, idle and the special motion.
class Pet_Ground : public PetLook {
public:
    enum class ePetType { Ground = 0, Air = 1 };

    float animFadeFactor = 0.1f;
    int petType = int(ePetType::Ground);
    bool idleRotation = true;
    bool isRoom = false;
    MB_FIELDS_OF(Pet_Ground, PetLook, MB_FIELD(animFadeFactor), MB_FIELD(petType), MB_FIELD(idleRotation),
                 MB_FIELD(isRoom))

    Ref<ClipPlayer> myAnim;
    Ref<NavMeshAgent> myAgent;
    Ref<ModelRenderer> myRenderer;
    Quat targetRot{1, 0, 0, 0};
    std::weak_ptr<Unit> targetUnit;
    bool moveOn = false;

    // Stage mode: the pet belongs to the cat from now on.
    void SetTarget(const std::shared_ptr<Unit>& unit);
    void SetDestination(Vec3 position);
    // Room mode: beside a body shown on a screen.
    void SetTargetRoom(GameObject& body);

    Vec3 GetWorkAroundPos();
    // The special motion's length by its code: a tenth of a second per unit, for the listed codes.
    static float GetDuration(int code);
    static float GetRandWait();

protected:
    void Awake() override;
    void Update() override;

private:
    static Routine SetAroundPos(Ref<Pet_Ground> self);
    static Routine SetAltToNormal(Ref<Pet_Ground> self, std::function<void()> played);
    static Routine SetAltTex(Ref<Pet_Ground> self);
    static Routine SetAroundPosRoom(Ref<Pet_Ground> self);
    void DrawTargetRot();
    void Fade(int clip, float seconds);
    void Wear(const std::string& look);
};

} // namespace mb
