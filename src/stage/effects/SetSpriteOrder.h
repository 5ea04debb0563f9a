#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace mb {

// Moves its sprite to another drawing order when a clip event or a control asks.
class SetSpriteOrder : public Component {
public:
    int order = 0;
    MB_FIELDS(SetSpriteOrder, MB_FIELD(order))

    void SetOrder();
};

} // namespace mb
