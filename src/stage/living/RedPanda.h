#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class Animator;
class ParticleSystem;

// The red panda at the claw crane: it idles between the HUD's crane runs, works the crane, strains
// and holds up the prize. Its parts are its children: the body, the prize and the burst.
class RedPanda : public Component {
public:
    enum MoveType { Idle = 0, Prize = 1, Crane = 2 };
    Ref<Animator> myAnim;
    Ref<GameObject> set_fishPlane;
    Ref<ParticleSystem> pt_catch;
    bool craning = false;

    void CraningOn();
    void CraningHard();
    void CraningImpact(int ballIndex);
    void CraningOff();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static Routine RandomMotion(Ref<RedPanda> self);
    void SetMoveType(int type);
    bool started_ = false;
};

} // namespace mb
