#pragma once
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace mb {

// The light the whole world shares: the sun's direction, a global ambient colour, and how far
// into night it is (0 day, 1 night). At night the world takes the night tint and lamps light pools.
class Lighting {
public:
    static Vec3 sunDirection();
    // A picture drawn by a camera that does not stand where the stage's does turns the sun with
    // it, so that its models are lit from the same side of the picture as the stage's.
    static void SetSunDirection(Vec3 direction);
    // The sun as a camera of that rotation must have it to light the upright models before it as
    // the stage's sun lights the cats and places standing before the stage camera.
    static Vec3 SunSeenFrom(Quat cameraRotation);
    static Color ambient();
    static void SetAmbient(Color color);
    static float night();
    static void SetNight(float amount);
    static void Reset();

    // The look's fixed tints.
    static constexpr Vec3 StageSun{-0.01f, 0.72f, 0.69f};
    // The stage camera's look down and turn, in degrees.
    static constexpr Vec3 StageCameraAngles{30, 135, 0};
    static constexpr Vec3 NightTint{0.33f, 0.43f, 0.70f};
    static constexpr Vec3 LampTint{1.16f, 0.90f, 0.68f};
    static constexpr Vec3 ShadowTint{0.70f, 0.79f, 0.82f};
    static constexpr Color LampColor{1.0f, 0.62f, 0.28f, 1.0f};
};

} // namespace mb
