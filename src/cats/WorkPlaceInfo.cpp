/*
 * Ties a place's template to the cat's stay: Awake finds the named child points and remembers the
 * tool's resting pose, and WorkStart and WorkFinish run the actions that SetWorkAction has bound.
 * The two halves share action_ing, which WorkStart sets and the finish action or its routine
 * clears. SetWorkAction should follow Awake, because several of its cases read spotObj.
 */
#include "cats/WorkPlaceInfo.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<WorkPlaceInfo> registration("WorkPlaceInfo",
                                                    {{"End_AnimEvent", &WorkPlaceInfo::End_AnimEvent}});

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
        // Taken while the tool is still in its place, since UseToolFinish restores exactly this
        // pose.
        toolPos = held->localPosition();
        toolRot = held->localRotation();
        toolParent = Ref<GameObject>(held->parent());
    }
}

void WorkPlaceInfo::OnDestroy() {
    // The seat, stick or log may hang on a cat at this moment; it goes with its place.
    if (GameObject* spot = spotObj.TryGet(); spot && !spot->IsChildOf(gameObject()))
        GameObject::Destroy(spot);
    if (GameObject* held = tool.TryGet(); held && !held->IsChildOf(gameObject())) GameObject::Destroy(held);
    textSFX = {};
}

void WorkPlaceInfo::WorkStart(const std::shared_ptr<Unit>& unit) {
    // Set before the action runs, and also for places without one.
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
    // A finish action that clears the flag immediately ends this without waiting a frame; a
    // destroyed place ends it too.
    while (info && info->action_ing)
        co_await WaitFrame{};
}

} // namespace mb
