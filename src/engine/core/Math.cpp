/*
 * Interpolation, angle, rotation and rounding helpers on top of glm, none of which keeps state.
 * Angles pass in and out in degrees and become radians only for glm and trigonometric calls. The
 * angle helpers build on each other: LerpAngle uses DeltaAngle, which uses Repeat, and
 * RotateTowards uses Angle. Several degenerate inputs, such as a zero vector to normalize, get a
 * fixed answer instead of a division by zero.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <limits>

namespace mb::math {
namespace {
constexpr float VectorTolerance = 0.00001f;
constexpr float RotationDotTolerance = 0.999999f;
constexpr float NormalizeEpsilon = 0.00001f;

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 stays -90 and is lifted to 270 here. A tiny negative plus 360
    // can round to 360 itself, which the last line turns into 0.
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
} // namespace

bool Approximately(Vec2 a, Vec2 b) {
    return glm::length(a - b) < VectorTolerance;
}
bool Approximately(Vec3 a, Vec3 b) {
    return glm::length(a - b) < VectorTolerance;
}
bool Approximately(Quat a, Quat b) {
    // A quaternion and its negation are the same rotation, so the sign of the dot is dropped.
    return std::fabs(glm::dot(a, b)) > RotationDotTolerance;
}
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: about 0.001 at 1000. The Epsilon floor keeps two
    // zeros equal, since the comparison is strict.
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec4 Lerp(Vec4 a, Vec4 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
float Repeat(float t, float length) {
    // Floor, unlike truncation, wraps negatives upward: -30 over 360 gives 330. The clamp trims
    // rounding error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // Exactly half a turn stays +180.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 delta = target - current;
    float distance = glm::length(delta);
    // A negative maxDelta leads away from the target, so the reach test is skipped for it; the
    // zero test protects the division below.
    if (distance == 0.0f || (maxDelta >= 0 && distance <= maxDelta)) return target;
    return current + delta / distance * maxDelta;
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    Vec2 delta = target - current;
    float distance = glm::length(delta);
    if (distance == 0.0f || (maxDelta >= 0 && distance <= maxDelta)) return target;
    return current + delta / distance * maxDelta;
}
Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle answers 0 for rotations within tolerance, so this lands on the target and avoids
    // dividing by zero. Otherwise 30 of 90 degrees becomes a slerp by one third.
    if (angle == 0.0f) return to;
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

float Round(float value) {
    return std::nearbyint(value);
}
int RoundToInt(float value) {
    return ToInt(std::nearbyint(value));
}
int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);
}
int ToInt(float value) {
    return ToInt(double(value));
}
int64_t ToInt64(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2233720368547748e18) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return int64_t(value);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * Deg2Rad, Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    Quat x = glm::angleAxis(degrees.x * Deg2Rad, Vec3(1, 0, 0));
    Quat y = glm::angleAxis(degrees.y * Deg2Rad, Vec3(0, 1, 0));
    Quat z = glm::angleAxis(degrees.z * Deg2Rad, Vec3(0, 0, 1));
    // The product acts right to left, z first. ToEuler reads its matrix by this same order, so the
    // two must change together.
    return y * x * z;
}
Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 ToEuler(Quat rotation) {
    // Rows and columns of R = Ry * Rx * Rz; glm stores matrices by column.
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&](int row, int col) { return m[col][row]; };
    // In this rotation order the entry is minus the sine of x; rounding can push it past 1, where
    // asin gives NaN.
    float sinX = Clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Near x = 90 or -90 the y and z turns share an axis and only their combination can be
        // read, so y takes it all.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {WrapDegrees(x * Rad2Deg), WrapDegrees(y * Rad2Deg), WrapDegrees(z * Rad2Deg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (SqrMagnitude(forward) < NormalizeEpsilon * NormalizeEpsilon) return Quat(1, 0, 0, 0);
    Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    if (SqrMagnitude(x) < NormalizeEpsilon * NormalizeEpsilon) return FromToRotation(Vec3(0, 0, 1), z);
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = Normalized(from), b = Normalized(to);
    float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-6f) return Quat(1, 0, 0, 0);
    // Opposite directions leave the turning axis open, so any perpendicular one serves; the y axis
    // steps in when a lies along x.
    if (d <= -1.0f + 1e-6f) {
        Vec3 axis = glm::cross(Vec3(1, 0, 0), a);
        if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vec3(0, 1, 0), a);
        return glm::angleAxis(Pi, glm::normalize(axis));
    }
    return glm::normalize(glm::rotation(a, b));
}

float Angle(Quat a, Quat b) {
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle, hence the doubling. Turns below about 0.16 degrees
    // exceed the tolerance and read as 0.
    return d > RotationDotTolerance ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}
float Angle(Vec3 from, Vec3 to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * Rad2Deg;
}
Quat Inverse(Quat rotation) {
    return glm::inverse(rotation);
}

float Magnitude(Vec3 v) {
    return glm::length(v);
}
float SqrMagnitude(Vec3 v) {
    return glm::dot(v, v);
}
Vec3 Normalized(Vec3 v) {
    float length = glm::length(v);
    return length > NormalizeEpsilon ? v / length : Vec3(0);
}
Vec2 Normalized(Vec2 v) {
    float length = glm::length(v);
    return length > NormalizeEpsilon ? v / length : Vec2(0);
}
float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
float Distance(Vec2 a, Vec2 b) {
    return glm::length(a - b);
}
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    float sqr = SqrMagnitude(normal);
    // Dividing by the squared length lets the normal have any length; a zero normal leaves v
    // unchanged.
    return sqr < Epsilon ? v : v - normal * glm::dot(v, normal) / sqr;
}

} // namespace mb::math
