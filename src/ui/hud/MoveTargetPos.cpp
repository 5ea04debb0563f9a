#include "ui/hud/MoveTargetPos.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mb {
namespace {

const RegisterComponent<MoveTargetPos> registration("MoveTargetPos");

} // namespace

void MoveTargetPos::Awake() {
    targetPos = gameObject().localPosition();
}

void MoveTargetPos::MoveOn(bool shown) {
    if (!gameObject().activeInHierarchy()) return;
    shown_ = shown;
    targetPos = shown ? shownPos : hiddenPos;
}

void MoveTargetPos::Snap() {
    gameObject().SetLocalPosition(targetPos);
}

bool MoveTargetPos::Arrived() const {
    const Vec3 gap = targetPos - gameObject().localPosition();
    return glm::dot(gap, gap) < 1e-4f;
}

void MoveTargetPos::Update() {
    const Vec3 now = gameObject().localPosition();
    const Vec3 gap = targetPos - now;
    const float distance = glm::length(gap);
    const float step = speed * Time::deltaTime();
    if (distance <= step || distance < 1e-3f)
        gameObject().SetLocalPosition(targetPos);
    else
        gameObject().SetLocalPosition(now + gap * (step / distance));
}

} // namespace mb
