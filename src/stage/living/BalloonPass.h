#pragma once
#include "engine/core/MethodGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace mb {

class Balloon_Root;
class GameObject;

// The gold balloon's passes, a group of the stage's world owner: the rules start a pass when the
// balloon place fills; with the pirate monkey bought, the monkey taps the balloon empty by itself.
class BalloonPass : public MethodGroup<BalloonPass> {
public:
    static constexpr float Balloon_AutoDuration = 8;

    // Makes the balloon, hidden, when the stage starts.
    void MakeBalloon();
    // Begins a pass unless one is flying.
    void ShowBalloon(bool super);
    void Start_Auto_Balloon();
    static Routine Auto_Balloon_Touch();
    void EquipBalloonSkin(int kind);
    void ChangeAutoBalloon() {}
    GameObject* GetBalloonTransform() const { return balloon.TryGet(); }
    Balloon_Root* BalloonScript() const;

    Ref<GameObject> balloon;
    RoutineHandle _balloonCoroutine;
    float _autoTouchTerm = -1;
};

} // namespace mb
