#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace mb {

class Animator;
class Unit;

// On every stage cat and kitten body: the clips' timed events arrive here by name with their value
// and go on to what the stage bound for the cat's work; footsteps and rides are passed on; the
// spine bends towards an angle the work events set, and the head can turn to the camera a while.
class AnimationListener : public Component {
public:
    using Handler = std::function<void(const std::shared_ptr<Unit>&, int)>;

    Handler onEvent;
    Handler onSpecialMotion;
    Handler onEvent_rest;
    Handler onEyeControl;
    std::weak_ptr<Unit> myUnit;
    Ref<GameObject> myBody;
    Ref<GameObject> spine;
    Ref<GameObject> head;
    Vec3 targetSpineAngle{0};
    Vec3 curSpineAngle{0};
    Quat targetHeadRot{1, 0, 0, 0};
    RoutineHandle coLookAtMode;
    // 0 the clip moves the head; 1 it turns to the camera; -1 it turns back.
    int lookAtMode = 0;
    float t = 0;

    void Init(const std::shared_ptr<Unit>& unit);
    // The spine the work events bend: Spine1, the third child of the body's Spine.
    void SetSpine();
    void SetHead(GameObject& bone) { head = Ref<GameObject>(&bone); }
    void SetBody(GameObject& body) { myBody = Ref<GameObject>(&body); }
    void SetAngle(Vec3 angle) { targetSpineAngle = angle; }

    // The clip events.
    void SetEvent(std::string value) { Forward(onEvent, value); }
    void SpecialMotion(std::string value) { Forward(onSpecialMotion, value); }
    void RestMotion(std::string value) { Forward(onEvent_rest, value); }
    void EyeControl(std::string value) { Forward(onEyeControl, value); }
    void FootStep();
    void PlaySound() {}
    // Flying and riding on an accessory: the accessory hears it, if it listens.
    void AirMoveStart() { TellAccessory("AirMoveStart"); }
    void AirMoveFinish() { TellAccessory("AirMoveFinish"); }
    void RideMoveStart() { TellAccessory("RideMoveStart"); }
    void RideMoveFinish() { TellAccessory("RideMoveFinish"); }
    // The body's state machine marks its flying and riding states: entering and leaving them tells
    // the accessory.
    void WatchMoves(Animator& anim);

    // Turns the head to the camera for `wait` seconds, then back; only on a body facing the camera.
    void LookCamera(float wait);
    void LookCameraInstant(std::string mode);

protected:
    void LateUpdate() override;

private:
    void Forward(const Handler& handler, const std::string& value);
    void TellAccessory(const std::string& message);
    static Routine LookAtModeCoroutine(Ref<AnimationListener> self, float wait);
};

} // namespace mb
