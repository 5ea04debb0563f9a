/*
 * Steps the object toward targetPos each frame by speed times frame time, 0.4 units at speed 20 in
 * a 0.02 s frame, and rests once there.
 */
#include "ui/hud/MoveTargetPos_Update.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mb {
namespace {

const RegisterComponent<MoveTargetPos_Update> registration("MoveTargetPos_Update");

} // namespace

void MoveTargetPos_Update::Update() {
    const Vec3 now = gameObject().localPosition();
    if (now == targetPos) return;
    gameObject().SetLocalPosition(math::MoveTowards(now, targetPos, float(speed) * Time::deltaTime()));
}

} // namespace mb
