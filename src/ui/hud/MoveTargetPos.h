#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace mb {

// Slides a HUD object between the place it was made at (its origin) and a target, both in its
// parent's space, and back: the double-speed offer coming in from the edge. Each move waits the
// delay first (a frame without one), then goes at a steady speed, or eases out with lerp, the speed
// then being the share of the way taken per second. Shown again, the object starts at its origin,
// and with playAutomatically sets off for the target at once; with autoDisable it switches itself
// off once back at the origin.
class MoveTargetPos : public Component {
public:
    // How near a place the object counts as there.
    static constexpr float Arrival = 0.00001f;

    Vec3 targetPos{0};
    Vec3 originPos{0};
    bool moveOn = false;
    bool playAutomatically = false;
    // Units a second, or with lerp the share of the way a second.
    float speed = 8;
    bool autoDisable = false;
    bool lerp = false;
    // Seconds before each move; none at 0 or less.
    float delay = 0;
    MB_FIELDS(MoveTargetPos, MB_FIELD(targetPos), MB_FIELD(playAutomatically), MB_FIELD(speed),
              MB_FIELD(autoDisable), MB_FIELD(lerp), MB_FIELD(delay))

    // Sets off for the target (true) or back to the origin; nothing while the object is hidden or
    // already bound that way. A move under way stops where it is and the new one starts from there.
    void MoveOn(bool on);
    void MoveOnToggle() { MoveOn(!moveOn); }
    void SetOriginPos(Vec3 pos) { originPos = pos; }
    // The target becomes the object's world position with one axis (0 x, 1 y, 2 z) set to value.
    void SetTargetPosAxis(int _axis, float _value);

    static Routine MoveForward(Ref<MoveTargetPos> self);
    static Routine MoveBackward(Ref<MoveTargetPos> self);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static Routine MoveTo(Ref<MoveTargetPos> self, bool forward);

    const WaitSeconds* wait = nullptr;
    RoutineHandle running;
};

} // namespace mb
