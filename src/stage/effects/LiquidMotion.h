#pragma once
#include "engine/core/Component.h"

namespace mb {

// Keeps a drink level in a tilting mug: the surface (this object) leans back against the mug's
// tilt, at most by the tilt limit, and the liquid under it (its first child) swirls.
class LiquidMotion : public Component {
public:
    static constexpr float SloshSpeed = 260, SpinSpeed = 450, TiltLimit = 25;

protected:
    void Update() override;
};

} // namespace mb
