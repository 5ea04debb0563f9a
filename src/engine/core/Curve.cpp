/*
 * Evaluates key-frame curves and colour gradients over time. Both sort their keys on construction,
 * and evaluation relies on that order to find the two keys around a time. Curves blend with cubic
 * Hermite weights, gradients linearly with colour and alpha sampled apart. Outside the keys' range
 * the nearest end value holds.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace mb {
namespace {

// Keys come a handful at a time: an insertion sort keeps equal times in their written order
// and needs no temporary buffer.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // The strict comparison in the inner loop stops at an equal time, which is what keeps the sort
    // stable.
    for (size_t i = 1; i < keys.size(); ++i)
        for (size_t j = i; j > 0 && keys[j].time < keys[j - 1].time; --j)
            std::swap(keys[j], keys[j - 1]);
}

} // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    SortByTime(keys_);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the slope the cubic becomes a straight line: (0, 0) to (2, 10)
    // has slope 5 and gives 5 at time 1. Equal times get slope 0 to avoid dividing by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}
Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}
Curve Curve::Constant(float t0, float t1, float value) {
    return Curve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void Curve::AddKey(Key key) {
    // upper_bound places the key after those of equal time, as the constructor's sort would.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float time, const Key& k) { return time < k.time; });
    keys_.insert(at, key);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two end checks above guarantee a key on either side, so next is neither begin() nor
    // end(). On a time shared by several inner keys, the last of them supplies the value.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time; multiplying by span converts them to the 0 to 1 range
    // of t.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
    SortByTime(colors_);
    SortByTime(alphas_);
}

namespace {
// Blends between the first key at or after time and the one before it: alpha 1 at time 0 and 0 at
// time 4 gives 0.75 at time 1. On a shared time the first key supplies the value, unlike in Curve.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * t;
        }
    }
    return get(keys.back());
}
} // namespace

Color Gradient::Evaluate(float time) const {
    // The alpha inside a colour key is ignored. A gradient without keys evaluates to opaque white.
    Vec3 rgb = Sample(colors_, time, Vec3(1),
                      [](const ColorKey& k) { return Vec3(k.color.r, k.color.g, k.color.b); });
    float alpha = Sample(alphas_, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

} // namespace mb
