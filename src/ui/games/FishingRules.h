#pragma once
#include "engine/core/Math.h"

namespace mb {

// The pond's numbers and the small rules of how its fish move and bite, in the pond's own space
// (its centre at the origin, y up).
struct FishingRules {
    static constexpr float FishDepth = -0.5f;
    // Where the bait hangs, at the fish's depth under the float.
    static constexpr Vec3 BaitPoint{0, FishDepth, 0};
    static constexpr float StartBiteSpeed = 0.2f;
    // A fish bites once its nibbles add up to more than this.
    static constexpr int BiteAt = 10;
    static constexpr int TutorialNibble = 3, MostNibble = 8;
    // A fish takes the bait when its leg ends this near (squared) to the pond's centre.
    static constexpr float TakeBaitReach = 0.4f;
    static constexpr float BackOff = 0.1f;
    // Legs stay within this squared reach of the centre, pulled in by this much when beyond it.
    static constexpr float LegReach = 1.5f, LegPullIn = 0.5f;
    static constexpr float ScatterReach = 2;
    static constexpr float TutorialWindow = 10000;
    static constexpr int RewardRow = 99;

    static Vec3 InsideUnitSphere();
    // The end of a new leg from where a fish is.
    static Vec3 NewLeg(Vec3 from);
    // Where a fish flees to when the line comes up.
    static Vec3 ScatterTarget(Vec3 from);
    // Points of one nibble.
    static int Nibble(bool tutorial);
};

} // namespace mb
