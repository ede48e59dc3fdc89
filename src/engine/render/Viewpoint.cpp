/*
 * Maps between the world and a picture's pixels, and tests boxes against what is seen. The
 * projecting methods share one focal length, derived from the picture's height and the field of
 * view. `Frame` places the viewpoint and sets its depth range, so it has to run before a matrix or
 * a `Frustum` is made from it; a `Frustum` keeps the planes of the moment it was built.
 */
#include "engine/render/Viewpoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// Pixels to the metre, one metre ahead.
float FocalLength(const Viewpoint& viewpoint) {
    // A picture 960 pixels tall at 90 degrees gives 480.
    return viewpoint.size.y / (2 * Tan(glm::radians(viewpoint.fieldOfView) / 2));
}

/// Keeps points beside the viewpoint from dividing by zero.
constexpr float kLeastDepth = 1e-3f;

Vec3 Project(const Viewpoint& viewpoint, Vec3 point, float focalLength) {
    // For a unit rotation the conjugate is the inverse, so this is the point in the viewer's axes,
    // +z ahead.
    const Vec3 local = glm::conjugate(viewpoint.rotation) * (point - viewpoint.position);
    return {viewpoint.size * 0.5f + Vec2(local) * focalLength / std::max(std::abs(local.z), kLeastDepth),
            local.z};
}

}  // namespace

Mat4 Viewpoint::ViewProjection() const {
    return glm::perspective(glm::radians(fieldOfView), size.x / size.y, nearest, farthest) *
           glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 Viewpoint::ToScreen(Vec3 point) const {
    return Project(*this, point, FocalLength(*this));
}

void Viewpoint::ToScreen(std::span<Vec3> points) const {
    const float focalLength = FocalLength(*this);
    for (Vec3& point : points) point = Project(*this, point, focalLength);
}

float Viewpoint::PixelsPerMetre(Vec3 point) const {
    // Depth along the view, not straight distance, and no less than `nearest`, so points beside or
    // behind give a finite size.
    return FocalLength(*this) / std::max(glm::dot(point - position, rotation * kForward), nearest);
}

Vec3 Viewpoint::Through(Vec2 pixel) const {
    return rotation * Vec3((pixel - size * 0.5f) / FocalLength(*this), 1);
}

void Viewpoint::Frame(const std::vector<Vec3>& points, float share) {
    if (points.empty()) return;
    // Each side of the view is pushed in until it touches a point.
    const Vec2 slope = size * 0.5f * share / FocalLength(*this);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec3& point : points) {
        const Vec3 local = glm::conjugate(rotation) * point;
        // Slides each point along the view's sloping sides to depth 0. Points at x = -1 and 1,
        // both at depth 0, with a slope of 0.5 give a `back` of 2.
        low = glm::min(low, Vec2(local) + slope * local.z);
        high = glm::max(high, Vec2(local) - slope * local.z);
    }
    const Vec2 back = (high - low) / (2.0f * slope);
    // The axis that needs more distance decides; the other is left with room to spare.
    position = rotation * Vec3((low + high) * 0.5f, -std::max(back.x, back.y));

    const float distance = std::max(glm::distance(position, points.front()), kLeastDepth);
    // The depth range follows the first point's distance: 10 metres give 0.5 to 200.
    nearest = distance / 20;
    farthest = distance * 20;
}

Frustum::Frustum(const Viewpoint& viewpoint) {
    // Transposed because glm stores columns, while the planes are sums and differences of rows.
    const Mat4 rows = glm::transpose(viewpoint.ViewProjection());
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.HalfExtents();
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Adds the box's reach along the plane's normal to its centre's value. Only the sign
        // counts, so the planes need no normalizing.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace engine
