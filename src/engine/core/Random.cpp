/*
 * Holds one global, unlocked generator state that every draw advances, so replaying a run needs
 * the same seed and the same order of draws.
 */
#include "engine/core/Random.h"

namespace mb {
namespace {

// xoshiro256** seeded by splitmix64: small, fast and the same on every machine.
uint64_t state[4];

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct DefaultSeed {
    DefaultSeed() { Random::Seed(1); }
} defaultSeed;

// Value keeps the top 24 bits, which a float holds exactly; dividing by the largest such number
// lets 1 come up.
constexpr float UnitScale = 1.0f / float((1u << 24) - 1);

} // namespace

void Random::Seed(uint64_t seed) {
    for (auto& s : state)
        s = SplitMix(seed);
}

uint64_t Random::NextBits() {
    uint64_t result = Rotl(state[1] * 5, 7) * 9;
    uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return 0;
    // Widening first keeps max - min from overflowing int. For Range(3, 7) the span is 4, so the
    // remainder 0..3 gives 3..6.
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(NextBits() % span));
}

float Random::Value() {
    return float(NextBits() >> 40) * UnitScale;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace mb
