#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>

namespace mb {

class GameObject;
class Unit;

// What a work place's template tells its cat: where it stands or sits to work (the child
// "unitPos"), the optional point in front it walks to first ("d_move"), where it rides or rests
// ("d_ride"), where the carrier waits ("d_carrierPoint"), the place's tool ("tool", with its pose
// kept to go back to) and where products carried to it go in ("spotObj").
class WorkPlaceInfo : public Component {
public:
    Ref<GameObject> bodyPoint;
    Ref<GameObject> d_move;
    Ref<GameObject> d_ride;
    Ref<GameObject> d_carrierPoint;
    Ref<GameObject> spotObj;
    Ref<GameObject> tool;
    Vec3 toolPos{0};
    Quat toolRot{1, 0, 0, 0};
    Ref<GameObject> toolParent;
    std::function<void(const std::shared_ptr<Unit>&)> workStartAction;
    std::function<void(const std::shared_ptr<Unit>&)> workFinishAction;
    bool action_ing = false;
    int workIndex = -1;

    // Binds the start and finish actions of the place's work.
    void SetWorkAction(int index);
    // The cat settles at the place: busy until the finish action is over.
    void WorkStart(const std::shared_ptr<Unit>& unit);
    // The cat leaves: runs the finish action and waits while it keeps the place busy.
    static Routine WorkFinish(Ref<WorkPlaceInfo> info, std::shared_ptr<Unit> unit);

protected:
    void Awake() override;
};

} // namespace mb
