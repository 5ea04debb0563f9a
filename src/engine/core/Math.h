#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Maths the game relies on, with the tolerances and conventions its rules were tuned to.
// The world is left-handed: y up, +z forward, +x right; Euler angles are degrees applied z, x, then y.
namespace math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1.17549435e-38f;

// Vectors closer than 0.00001 count as equal; rotations whose dot exceeds 0.999999.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);
bool Approximately(Quat a, Quat b);
bool Approximately(float a, float b);

// Clamps that tolerate a minimum above the maximum: the lower bound is tested first.
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec4 Lerp(Vec4 a, Vec4 b, float t);
Quat Slerp(Quat a, Quat b, float t);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);

// Move-towards lands exactly on the target once it is within reach.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Rounding half to even, as the rules expect (2.5 gives 2, 3.5 gives 4).
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
// The one float-to-int conversion: truncates, saturates at the int range, NaN gives 0.
int ToInt(float value);
int ToInt(double value);
int64_t ToInt64(double value);

Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
// Euler angles read back, each in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
float Angle(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);

float Magnitude(Vec3 v);
float SqrMagnitude(Vec3 v);
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
float Distance(Vec3 a, Vec3 b);
float Distance(Vec2 a, Vec2 b);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

} // namespace math
} // namespace mb
