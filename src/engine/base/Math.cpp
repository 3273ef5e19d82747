/*
 * Arithmetic for angles, easing, integers and rotations that settles the awkward inputs: a zero
 * axis gives no rotation, and not-a-number converts to the integer 0. Euler fixes the order of
 * turns, and EulerAngles reads its matrix elements according to that order, so the two must change
 * together.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// The remainder, from 0 up to `length` whatever the sign.
float Repeat(float value, float length) {
    // floor rounds down, so -30 over 360 gives 330. For a tiny negative value, rounding can give
    // `length` itself.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float WrapDegrees(float radians) {
    constexpr float ROUNDING = 1e-3f;
    const float degrees = Repeat(glm::degrees(radians), 360);
    // Rounding noise just below zero would otherwise read as almost a full turn.
    return degrees > 360 - ROUNDING ? 0 : degrees;
}

}  // namespace

float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the turn is 20, not -340. The result is not wrapped: it ends at 370.
    const float turn = Repeat(to - from, 360);
    return from + (turn > 180 ? turn - 360 : turn) * Clamp01(t);
}

float PingPong(float t, float length) {
    // With length 2 and t 3, Repeat gives 3 and the result is 2 - |3 - 2| = 1.
    return length > 0 ? length - std::abs(Repeat(t, length * 2) - length) : 0;
}

float SmoothStep(float t) {
    return glm::smoothstep(0.0f, 1.0f, Clamp01(t));
}

float EaseOut(float t) {
    const float left = 1 - Clamp01(t);
    return 1 - left * left * left;
}

float EaseOutBack(float t) {
    constexpr float OVERSHOOT = 1.7f;
    const float left = 1 - Clamp01(t);
    // At t 0.5 this is 1 + 0.25 * (1.7 - 1.35), about 1.09; it is 0 at the start and 1 at the end.
    return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
}

Vec3 Normalized(Vec3 v) {
    constexpr float SHORTEST = 1e-12f;
    const float length = glm::length(v);
    return length > SHORTEST ? v / length : Vec3(0);
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so ToInt sees the true value.
    return ToInt(static_cast<double>(a) + b);
}

int WrappingAdd(int a, int b) {
    // Unsigned addition wraps, where signed overflow would be undefined.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr float STRAIGHT_UP = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is where +z lands, and its y is minus the sine of the pitch. Rounding can push it past
    // 1, where asin gives not-a-number.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = WrapDegrees(std::asin(sinPitch));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(sinPitch) > STRAIGHT_UP) return {pitch, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` was zero or parallel to `forward`. World up replaces it unless `forward` is itself
    // steep, when +x serves.
    if (x == Vec3(0)) x = std::abs(z.y) > std::abs(z.x) + std::abs(z.z) ? RIGHT : Normalized(glm::cross(UP, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Rect TransformRect(const Mat4& matrix, const Rect& rect) {
    const Vec2 centre = TransformPoint(matrix, Vec3(rect.Centre(), 0));
    const Vec2 half = rect.Size() * 0.5f;
    // Adding the absolute half-axes reaches the furthest corner: a 2 by 2 square turned 45 degrees
    // reaches about 1.41 each way.
    const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
    return {centre - reach, centre + reach};
}

}  // namespace engine
