#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mb {

class GameObject;

// What a work place's template tells its cat: where it stands or sits to work (the child
// "unitPos"), and where products carried to it go in (the optional child "spotObj").
class WorkPlaceInfo : public Component {
public:
    Ref<GameObject> unitPos;
    Ref<GameObject> spotObj;
    int workIndex = -1;

    // Binds the start and finish actions of the place's work.
    void SetWorkAction(int index);

protected:
    void Awake() override;
};

} // namespace mb
