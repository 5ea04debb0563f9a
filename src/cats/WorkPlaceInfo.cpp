#include "cats/WorkPlaceInfo.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<WorkPlaceInfo> registration("WorkPlaceInfo");

Ref<GameObject> Optional(GameObject& place, const char* name) {
    return Ref<GameObject>(place.FindDeep(name));
}
} // namespace

void WorkPlaceInfo::Awake() {
    GameObject* point = gameObject().FindDeep("unitPos");
    if (!point)
        Faults::Report("template", gameObject().GetName(), "a work place without its cat point unitPos");
    bodyPoint = Ref<GameObject>(point);
    // Only some places have these.
    d_move = Optional(gameObject(), "d_move");
    d_ride = Optional(gameObject(), "d_ride");
    d_carrierPoint = Optional(gameObject(), "d_carrierPoint");
    spotObj = Optional(gameObject(), "spotObj");
    tool = Optional(gameObject(), "tool");
    if (GameObject* held = tool.TryGet()) {
        toolPos = held->localPosition();
        toolRot = held->localRotation();
        toolParent = Ref<GameObject>(held->parent());
    }
}

void WorkPlaceInfo::SetWorkAction(int index) {
    workIndex = index;
    // PENDING(AnimationSpeed): the start and finish actions of the rest and play places (the chair's
    // and hammock's loops, the swing, the hot spring's and picnic's stand-in cats, the cat wheel, the
    // karaoke's mirror ball...) drive the places' loop animators.
}

void WorkPlaceInfo::WorkStart(const std::shared_ptr<Unit>& unit) {
    action_ing = true;
    if (workStartAction) workStartAction(unit);
}

Routine WorkPlaceInfo::WorkFinish(Ref<WorkPlaceInfo> info, std::shared_ptr<Unit> unit) {
    if (!info) co_return;
    if (!info->workFinishAction) {
        info->action_ing = false;
        co_return;
    }
    info->workFinishAction(unit);
    while (info && info->action_ing)
        co_await WaitFrame{};
}

} // namespace mb
