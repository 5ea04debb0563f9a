/*
 * Snaps the object to the target's world position plus offset in each Update, without easing; the
 * offset does not turn with the target.
 */
#include "engine/animation/FollowTarget.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {

const RegisterComponent<FollowTarget> registration("FollowTarget");

} // namespace

void FollowTarget::Awake() {
    myTransform = &gameObject();
}

void FollowTarget::Update() {
    GameObject* followed = target.TryGet();
    if (!followed) return;
    myTransform->SetPosition(followed->position() + offset);
}

} // namespace mb
