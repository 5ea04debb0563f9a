#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace mb {

// The light the whole world shares: the sun's direction, a global ambient colour, and how far
// into night it is (0 day, 1 night). At night the world takes the night tint and lamps light pools.
class Lighting {
public:
    static Vec3 sunDirection();
    static Color ambient();
    static void SetAmbient(Color color);
    static float night();
    static void SetNight(float amount);
    static void Reset();

    // The look's fixed tints.
    static constexpr Vec3 NightTint{0.33f, 0.43f, 0.70f};
    static constexpr Vec3 LampTint{1.16f, 0.90f, 0.68f};
    static constexpr Vec3 ShadowTint{0.70f, 0.79f, 0.82f};
    static constexpr Color LampColor{1.0f, 0.62f, 0.28f, 1.0f};
};

} // namespace mb
