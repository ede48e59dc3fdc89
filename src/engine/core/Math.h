#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x is right, y is up, z is forward. Lengths are metres.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = 3.14159265358979f;

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kRed{1, 0, 0, 1};

Color Mix(const Color& from, const Color& to, float t);

/// A rectangle by its lower left corner and its size.
struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 Center() const { return position + size * 0.5f; }
    Vec2 Max() const { return position + size; }
    bool Contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 HalfExtents() const { return (max - min) * 0.5f; }
    /// The smallest box that holds this one after the transform.
    Bounds Transformed(const Mat4& transform) const;
};

inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}
inline float DistanceSquared(Vec3 a, Vec3 b) {
    return LengthSquared(a - b);
}
/// The vector with its height removed.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

// The C library's float versions of these round otherwise on one processor than on another, which would
// make a seed play another game there; its double versions, rounded to float, agree. Radians.
float Tan(float angle);
float Atan(float value);
float Atan2(float y, float x);
float Asin(float value);
float Acos(float value);
/// Along the shorter arc, like `glm::slerp`, but with `Acos`.
Quat Slerp(Quat from, Quat to, float t);

/// The unit vector, or zero for a vector without length.
Vec3 Normalized(Vec3 v);
/// Roll about z, then pitch about x, then yaw about y; degrees. Positive pitch looks down.
Quat Euler(Vec3 degrees);
Quat Yaw(float degrees);
/// The upright rotation whose forward is `direction`; no rotation for a zero direction.
Quat LookRotation(Vec3 direction);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Amounts stop at the ends of their range instead of overflowing.
int Saturate(std::int64_t value);
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);
int SaturatingMultiply(int a, int b);
/// Cuts towards zero and saturates; not-a-number gives 0.
int Truncate(double value);

}  // namespace engine
