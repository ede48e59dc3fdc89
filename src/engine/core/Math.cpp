/*
 * Stateless helpers for geometry, rotations and whole numbers with limits. LookRotation and Slerp
 * use the wrappers around the double functions, and the saturating operations compute in 64 bits
 * and narrow in Saturate.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();
}  // namespace

Color Mix(const Color& from, const Color& to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t),
            glm::mix(from.a, to.a, t)};
}

bool Rect::Contains(Vec2 point) const {
    // All four edges count as inside, so two rectangles that touch both contain the points they
    // share.
    return glm::all(glm::greaterThanEqual(point, position)) && glm::all(glm::lessThanEqual(point, Max()));
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 center = transform * Vec4(Center(), 1);
    const Vec3 half = HalfExtents();
    // Each column is where an axis of the box ends up; absolute values add up its furthest reach.
    // A box with half extents of 1, turned 45 degrees about z, reaches about 1.41 along x and y.
    const Vec3 reach = glm::abs(Vec3(transform[0])) * half.x + glm::abs(Vec3(transform[1])) * half.y +
                       glm::abs(Vec3(transform[2])) * half.z;
    return {center - reach, center + reach};
}

float Tan(float angle) {
    return static_cast<float>(std::tan(double{angle}));
}

float Atan(float value) {
    return static_cast<float>(std::atan(double{value}));
}

float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(double{y}, double{x}));
}

float Asin(float value) {
    return static_cast<float>(std::asin(double{value}));
}

float Acos(float value) {
    return static_cast<float>(std::acos(double{value}));
}

Quat Slerp(Quat from, Quat to, float t) {
    float cosine = glm::dot(from, to);
    // A quaternion and its negative are the same rotation; flipping one picks the shorter arc.
    if (cosine < 0) {
        to = -to;
        cosine = -cosine;
    }
    // So close that the sine below is too small to divide by.
    if (cosine > 1 - std::numeric_limits<float>::epsilon()) return from * (1 - t) + to * t;
    const float angle = Acos(cosine);
    return (from * std::sin((1 - t) * angle) + to * std::sin(t * angle)) / std::sin(angle);
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    // Also catches lengths too small to divide by sensibly, so callers get zero instead of
    // infinities.
    return length > 1e-6f ? v / length : Vec3();
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

Quat LookRotation(Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    // Negated because positive pitch looks down: straight up gives -90 degrees. Rounding can push
    // a unit vector's y just past 1, where the arcsine is not a number.
    const float pitch = -Asin(std::clamp(unit.y, -1.0f, 1.0f));
    return glm::angleAxis(Atan2(unit.x, unit.z), kUp) * glm::angleAxis(pitch, kRight);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, kLowest, kHighest));
}

int SaturatingAdd(int a, int b) {
    // Widened before the sum, as the int addition itself could overflow. Any product of two ints
    // fits in 64 bits too.
    return Saturate(std::int64_t{a} + b);
}

int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

int Truncate(double value) {
    // Not-a-number passes through a clamp unchanged, and casting it to int is undefined, so it is
    // tested first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, kLowest, kHighest));
}

}  // namespace engine
