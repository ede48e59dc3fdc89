#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Where a picture is taken from, and through which lens.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 45;
    /// The picture's size in pixels.
    Vec2 size{1, 1};
    float nearest = 1;
    float farthest = 400;

    Mat4 ViewProjection() const;
    /// Pixels from the lower left, and in z the metres ahead of the viewpoint, negative behind it.
    Vec3 ToScreen(Vec3 point) const;
    /// Each point as `ToScreen` gives it, in place; the lens is worked out once for all.
    void ToScreen(std::span<Vec3> points) const;
    /// How large things look at that point.
    float PixelsPerMetre(Vec3 point) const;
    /// The way to what a pixel shows, scaled to lead one metre ahead.
    Vec3 Through(Vec2 pixel) const;

    /// Keeps the rotation and the lens, and moves so that the points fill `share` of the picture.
    void Frame(const std::vector<Vec3>& points, float share);
};

/// The space that a viewpoint sees.
class Frustum {
public:
    explicit Frustum(const Viewpoint& viewpoint);
    /// May also hold for a box that lies just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
