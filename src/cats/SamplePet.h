#pragma once
#include "cats/PetLook.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace mb {

class AnimationSpeed;
class ModelRenderer;
class ParticleSystem;

// A pet shown on its own, without a cat to follow: while its object is active it now and then
// puts on its special look for a moment, and runs on the spot between idle spells. Its clips,
// played by index on its first child, are run and idle. A look is the model's variables: the
// normal one is what the model wears when the pet is made, the special one comes with the template
// (none: no swapping).
class SamplePet : public PetLook {
public:
    Ref<GameObject> myTransform;
    Ref<AnimationSpeed> myAnim;
    Ref<ModelRenderer> myRenderer;
    MB_FIELDS_OF(SamplePet, PetLook)

    enum Clip { Run = 0, Idle = 1 };
    static constexpr float RunRate = 80;
    static constexpr float RunFade = 0.2f, IdleFade = 0.1f;

    // Seconds of a length code: 1, 2, 5, 10, 20, 30 and 60 are tenths of a second; any other code
    // is no wait at all (the next frame).
    static float GetDuration(int code);
    // A pause between turns: 1, 2, 3 or 6 seconds, 2 twice as likely as the others.
    static float GetRandWait();

protected:
    void Awake() override;
    void OnEnable() override;
    // The first time, the clips wake after the pet: the idle of a pet that only idles starts here.
    void Start() override;

private:
    static Routine SetAltTex(Ref<SamplePet> self);
    static Routine SetAroundPosRoom(Ref<SamplePet> self);
    static Routine Wait(float seconds);
    void Fade(Clip clip, float seconds);
    void IdleOnly();
    void Wear(const std::string& look);
};

} // namespace mb
