/*
 * Picks random points and nibble scores for the pond's fish; both movement targets end at
 * FishDepth.
 */
#include "ui/games/FishingRules.h"

#include "engine/core/Random.h"

namespace mb {

Vec3 FishingRules::InsideUnitSphere() {
    // Draws from the cube until a point falls inside the sphere, which keeps the spread even.
    for (;;) {
        Vec3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (glm::dot(v, v) <= 1) return v;
    }
}

Vec3 FishingRules::NewLeg(Vec3 from) {
    const Vec3 r = InsideUnitSphere();
    Vec3 t{from.x + r.x, from.y, from.z + r.z};
    // The starting height still counts here; it is replaced afterwards.
    if (glm::dot(t, t) > LegReach) t -= math::Normalized(t) * LegPullIn;
    t.y = FishDepth;
    return t;
}

Vec3 FishingRules::ScatterTarget(Vec3 from) {
    Vec3 flat{from.x, 0, from.z};
    // At the centre there is no direction to flee in, so +z is taken.
    if (glm::dot(flat, flat) == 0) flat = {0, 0, 1};
    Vec3 t = math::Normalized(flat) * ScatterReach;
    t.y = FishDepth;
    return t;
}

int FishingRules::Nibble(bool tutorial) {
    return tutorial ? TutorialNibble : Random::Range(0, MostNibble + 1);
}

} // namespace mb
