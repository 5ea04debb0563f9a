#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mb {

// Swings its object as its parent moves, a lantern on a pole being carried: the turn follows the
// cross product of the parent's last and present local positions.
class Momentum : public Component {
public:
    static constexpr float Swing = -10000;

protected:
    void Update() override;

private:
    Vec3 last_{0};
};

} // namespace mb
