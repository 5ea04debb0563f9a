/*
 * While sync is on, each Update reads one Euler angle off the target and rebuilds this object's
 * rotation as offset plus that angle, so nothing accumulates from frame to frame.
 */
#include "engine/animation/FollowDegree.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<FollowDegree> registration("FollowDegree");

} // namespace

void FollowDegree::Awake() {
    myTransform = &gameObject();
    sync = false;
}

void FollowDegree::SetSync(bool _sync) {
    sync = _sync;
    if (!sync) return;
    GameObject& self = gameObject();
    // The target's angle is not subtracted: with the target at 45 and this object at 30, the next
    // Update gives 75 on a picked axis.
    offset = currentObject_GlobalRotate ? self.eulerAngles() : self.localEulerAngles();
}

void FollowDegree::Update() {
    GameObject* followed = target.TryGet();
    if (!followed || !sync) return;
    targetRotate = targetObject_GlobalRotate ? followed->eulerAngles() : followed->localEulerAngles();
    float angle = 0;
    if (targetObjectDir.x > Picked)
        angle = targetRotate.x;
    else if (targetObjectDir.y > Picked)
        angle = targetRotate.y;
    else if (targetObjectDir.z > Picked)
        angle = targetRotate.z;
    changeValue = angle;
    // Selectors only switch an axis on: 0.5 and 1 both add the whole angle.
    const auto on = [&](float selector) { return selector > Picked ? angle : 0.0f; };
    changeQuaternion = math::Euler(offset.x + on(currentObjectDir.x), offset.y + on(currentObjectDir.y),
                                   offset.z + on(currentObjectDir.z));
    if (currentObject_GlobalRotate)
        myTransform->SetRotation(changeQuaternion);
    else
        myTransform->SetLocalRotation(changeQuaternion);
}

} // namespace mb
