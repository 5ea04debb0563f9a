#pragma once
#include "engine/core/Color.h"

#include <vector>

namespace mb {

// A key-frame curve: cubic Hermite between keys, held flat before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Curve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    void AddKey(Key key);
    float Length() const { return keys_.empty() ? 0.0f : keys_.back().time - keys_.front().time; }

private:
    std::vector<Key> keys_;
};

// Colour and alpha keys blended linearly, as particle and tint ramps use them.
class Gradient {
public:
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

} // namespace mb
