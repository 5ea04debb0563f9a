/*
 * Moves an object between two local positions with one coroutine at a time. MoveOn records the
 * direction in moveOn, stops the running coroutine and starts another; both directions end up in
 * MoveTo. That loop reads the end point and speed afresh each frame, so changing them mid-move
 * takes effect at once.
 */
#include "ui/hud/MoveTargetPos.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Process.h"

#include <algorithm>

namespace mb {
namespace {

const RegisterComponent<MoveTargetPos> registration("MoveTargetPos");

constexpr int AxisCount = 3;

} // namespace

void MoveTargetPos::Awake() {
    originPos = gameObject().localPosition();
    // The wait is built once here, so a delay changed after Awake does not alter it.
    if (delay > 0) wait = Process::WaitSeconds(delay);
}

void MoveTargetPos::OnEnable() {
    // Cleared before MoveOn(true), which would otherwise return at once for an object that was
    // already on when hidden.
    moveOn = false;
    gameObject().SetLocalPosition(originPos);
    if (playAutomatically) MoveOn(true);
}

void MoveTargetPos::MoveOn(bool on) {
    if (!gameObject().activeInHierarchy() || on == moveOn) return;
    moveOn = on;
    StopCoroutine(running);
    Ref<MoveTargetPos> self(this);
    running = StartCoroutine(on ? MoveForward(self) : MoveBackward(self), "MoveTargetPos.Move");
}

void MoveTargetPos::SetTargetPosAxis(int _axis, float _value) {
    if (_axis < 0 || _axis >= AxisCount) {
        Faults::Report("call", gameObject().Path(), "SetTargetPosAxis takes axis 0, 1 or 2");
        return;
    }
    Vec3 at = gameObject().position();
    at[_axis] = _value;
    targetPos = at;
}

Routine MoveTargetPos::MoveForward(Ref<MoveTargetPos> self) {
    return MoveTo(self, true);
}

Routine MoveTargetPos::MoveBackward(Ref<MoveTargetPos> self) {
    return MoveTo(self, false);
}

Routine MoveTargetPos::MoveTo(Ref<MoveTargetPos> self, bool forward) {
    // The first step comes in the frame the delay ends, or a frame after the call.
    if (self->wait)
        co_await self->wait;
    else
        co_await WaitFrame{};
    // The component may be gone after any wait, so the reference is tested before each step.
    while (self) {
        MoveTargetPos& mover = *self;
        const Vec3 end = forward ? mover.targetPos : mover.originPos;
        const Vec3 at = mover.gameObject().localPosition();
        if (glm::length(end - at) < Arrival || mover.moveOn != forward) {
            mover.gameObject().SetLocalPosition(end);
            if (!forward && mover.autoDisable) mover.gameObject().SetActive(false);
            co_return;
        }
        const float step = Time::deltaTime() * mover.speed;
        // With speed 8 and a 0.02 s frame, step is 0.16: that share of the way left with lerp, or
        // that many units without. The clamp keeps a long frame from overshooting.
        mover.gameObject().SetLocalPosition(mover.lerp ? at + (end - at) * std::clamp(step, 0.0f, 1.0f)
                                                       : math::MoveTowards(at, end, step));
        co_await WaitFrame{};
    }
}

} // namespace mb
