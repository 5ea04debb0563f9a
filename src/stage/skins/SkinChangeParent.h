#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

namespace mb {

class GameObject;

// A part of a place that each skin hangs elsewhere: under parents[skin], at its origin, unturned.
// <SkinChangeParent target="model/d_bird" parents="model/perch0;model/perch1"/>
class SkinChangeParent : public Component {
public:
    Ref<GameObject> target;
    std::vector<Ref<GameObject>> parents;
    bool timer = false;
    MB_FIELDS(SkinChangeParent, MB_FIELD(target), MB_FIELD(parents), MB_FIELD(timer))
};

} // namespace mb
