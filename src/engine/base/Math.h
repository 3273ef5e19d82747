#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

// Space is left-handed: y is up, +z north, +x east. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;   // constructed as (w, x, y, z); the default is no rotation
using Color = glm::vec4;  // sRGB with straight alpha, 0 to 1

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Color WHITE{1, 1, 1, 1};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}
constexpr Color WithAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// The lower edges belong to the rectangle, the upper ones do not.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const Rect&) const = default;
};

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 1 ? 1 : (value > 0 ? value : 0);
}

/// The fraction is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
template <glm::length_t N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Goes the shorter way round the circle.
float LerpAngle(float from, float to, float t);
/// A triangle wave between 0 and `length`.
float PingPong(float t, float length);

/// Easing curves over a fraction that is clamped to 0..1. EaseOutBack overshoots before it settles.
float SmoothStep(float t);
float EaseOut(float t);
float EaseOutBack(float t);

/// A zero vector stays zero.
Vec3 Normalized(Vec3 v);

/// Drops the fraction. Saturates instead of overflowing; not-a-number gives 0.
int ToInt(double value);
/// As ToInt, to the nearest integer; halves go to the even one.
int RoundToInt(double value);
int SaturatingAdd(int a, int b);
int WrappingAdd(int a, int b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}
/// The upright box around the moved rectangle.
Rect TransformRect(const Mat4& matrix, const Rect& rect);

}  // namespace engine
