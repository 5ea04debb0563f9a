#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace mb {

// One skin of the gold balloon: where its basket carries the gold pile and its burner the flame.
class Balloon : public Component {
public:
    Ref<GameObject> parent_goldPile;
    Ref<GameObject> parent_pt_fire;
    MB_FIELDS(Balloon, MB_FIELD(parent_goldPile), MB_FIELD(parent_pt_fire))
};

} // namespace mb
