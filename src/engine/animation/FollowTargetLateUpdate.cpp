/*
 * Eases toward target plus offset by a share of the remaining gap, so steps shrink as it nears.
 */
#include "engine/animation/FollowTargetLateUpdate.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mb {
namespace {

const RegisterComponent<FollowTargetLateUpdate> registration("FollowTargetLateUpdate");

} // namespace

void FollowTargetLateUpdate::Awake() {
    myTransform = &gameObject();
}

void FollowTargetLateUpdate::LateUpdate() {
    GameObject* followed = target.TryGet();
    if (!followed) return;
    const Vec3 now = myTransform->position();
    // Speed 3 and a 0.02 s frame give 0.06; the clamp at 1 keeps a long frame from overshooting.
    const float share = math::Clamp01(Time::deltaTime() * float(speed));
    myTransform->SetPosition(now + (followed->position() + offset - now) * share);
}

} // namespace mb
