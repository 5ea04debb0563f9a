#include "cats/WorkPlaceInfo.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"

namespace mb {
namespace {
const RegisterComponent<WorkPlaceInfo> registration("WorkPlaceInfo");
} // namespace

void WorkPlaceInfo::Awake() {
    GameObject* point = gameObject().FindDeep("unitPos");
    if (!point)
        Faults::Report("template", gameObject().GetName(), "a work place without its cat point unitPos");
    unitPos = Ref<GameObject>(point);
    // Only the works that products are carried to have a spot.
    spotObj = Ref<GameObject>(gameObject().FindDeep("spotObj"));
}

void WorkPlaceInfo::SetWorkAction(int index) {
    workIndex = index;
    // PENDING(EveryWorkPlace): the start and finish actions of each work's props.
}

} // namespace mb
