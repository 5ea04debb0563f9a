#pragma once
#include "engine/core/Math.h"
#include "engine/core/MethodGroup.h"
#include "engine/core/Random.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace mb {

// The game manager's random helpers. Every draw comes from the engine's one generator, so their
// results depend on every draw made before them.
class RandomHelpers : public MethodGroup<RandomHelpers> {
public:
    // An integer from 0 to max - 1, each equally likely; 0 when max is 0 or less.
    static int GetRandom(int max) { return Random::Range(0, max); }
    // A draw from 0 to 100 (both ends possible) at most the rate, in percent.
    static bool JudgeRate(float rate) { return Random::Range(0.0f, 100.0f) <= rate; }
    // The clock's second times its millisecond, as particle effects seed themselves.
    static int GetRandomSeed();
    // A turn about the vertical axis by a whole number of degrees from 0 to 359.
    static Quat GetRandRot() { return math::Euler(0, float(GetRandom(360)), 0); }
    // n swaps of two positions drawn independently.
    template <class T>
    static void ShuffleArray(std::vector<T>& array) {
        int n = int(array.size());
        for (int i = 0; i < n; ++i) {
            int a = GetRandom(n), b = GetRandom(n);
            std::swap(array[size_t(a)], array[size_t(b)]);
        }
    }
    // "3,7,12" as its numbers; none for an empty text or a piece that is not a number.
    static std::optional<std::vector<int>> UnpackString(std::string_view text);
    // The turn about the vertical axis that points up along start to end, in degrees.
    static float GetAngle(Vec3 start, Vec3 end) {
        return math::ToEuler(math::FromToRotation(Vec3(0, 1, 0), end - start)).y;
    }
};

} // namespace mb
