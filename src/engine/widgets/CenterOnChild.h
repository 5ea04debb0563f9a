#pragma once
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace mb {

class GameObject;

// Beside a scroll view: when a drag ends, the child nearest the window's centre glides to it, so a
// list of pages or cards always rests on one.
class CenterOnChild : public Component {
public:
    MB_FIELDS(CenterOnChild)

    Callbacks<GameObject&> onCenter;
    void Recenter();
    GameObject* Centered() const;

protected:
    void Start() override;

private:
    ObjectId centered_;
};

} // namespace mb
