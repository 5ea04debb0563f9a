#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class Animator;
class ParticleSystem;

// The penguin at the fishing place: it idles between the HUD's fishing runs, casts its float, pulls
// hard, holds up the catch and stops. Its parts are its children: the body with its state machine,
// the ripples, the caught fish, the splash and the float.
class Penguin : public Component {
public:
    enum MoveType { Cast = 0, Catch = 1, Look = 2 };
    Ref<Animator> myAnim;
    Ref<ParticleSystem> pt_water;
    Ref<GameObject> set_fishPlane;
    Ref<ParticleSystem> pt_catch;
    Ref<GameObject> quill;
    bool fishing = false;

    void ShowQuillOn();
    void ShowQuillOff();
    void FishingOn();
    void FishingHard();
    void FishingImpact(int fishIndex);
    void FishingOff();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static Routine RandomMotion(Ref<Penguin> self);
    void SetMoveType(int type);
    bool started_ = false;
};

} // namespace mb
