#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace mb {

class GameObject;

// What a work place's template tells its cat: where it stands or sits to work ("unitPos", a child
// of the place), and which clip its body plays there.
class WorkPlaceInfo : public Component {
public:
    std::string workClip;
    MB_FIELDS(WorkPlaceInfo, MB_FIELD(workClip))

    Ref<GameObject> unitPos;
    int workIndex = -1;

    // Binds the start and finish actions of the place's work.
    void SetWorkAction(int index);

protected:
    void Awake() override;
};

} // namespace mb
