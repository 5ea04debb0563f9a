#pragma once
#include <cstdint>

namespace mb {

// The one random generator. Everything random in the game draws from it, so a seed replays a run.
class Random {
public:
    static void Seed(uint64_t seed);
    // An integer in [min, max): the top is excluded; an empty range gives 0.
    static int Range(int min, int max);
    // A float in [min, max]: both ends can come up.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
    static uint64_t NextBits();
};

} // namespace mb
