#pragma once
#include "engine/core/Component.h"

namespace mb {

// What cats bring their places: hearts, skills and clothes, told once in a small window. It has
// nothing to fill in: the window says it all.
class UI_UnitBuff : public Component {
public:
    void OnCloseButton();
};

} // namespace mb
