#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A closed outline on the ground, as (x, z) points; the last point joins the first.
using Polygon = std::vector<Vec2>;
/// Indices of three points. The cross product of (b - a) and (c - a) points out of the surface.
using Triangle = std::array<std::uint32_t, 3>;

inline Vec3 AtHeight(Vec2 point, float y) {
    return {point.x, y, point.y};
}

/// The same outline, running counter-clockwise as seen from above, which the functions below expect.
Polygon CounterClockwise(Polygon polygon);
/// Covers the outline, which may be concave, with triangles that face up.
std::vector<Triangle> Triangulate(const Polygon& polygon);
/// Moves every point outwards, or inwards for a negative distance.
Polygon Grown(const Polygon& polygon, float distance);
bool Contains(const Polygon& polygon, Vec2 point);
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// A smooth curve through the points, as points about `spacing` apart.
std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, bool closed, float spacing);

/// From -1 to 1, with features about one unit wide.
float SmoothNoise(Vec2 point, int seed);
/// From -1 to 1, and unrelated between cells.
float CellNoise(glm::ivec3 cell, int seed);

}  // namespace engine
