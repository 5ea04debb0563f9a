#pragma once
#include "engine/core/Component.h"

namespace mb {

// Starts its sprite's shader effect (a shimmer, a sway) at a random phase, so that a row of the
// same sprite does not move in step.
class SpriteAddParameter : public Component {
protected:
    void Start() override;
};

} // namespace mb
