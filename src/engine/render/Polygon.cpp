/*
 * Works on outlines on the ground and supplies repeatable noise. `Bend` carries most of the
 * geometry: its sign gives an outline's direction, tells ears from hollows and decides on which
 * side of an edge a point lies. `Triangulate` and `Grown` rely on a counter-clockwise outline,
 * which `CounterClockwise` provides. The noise depends on nothing but its arguments, so equal
 * input gives equal output.
 */
#include "engine/render/Polygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Error.h"

namespace engine {
namespace {

/// Positive when the way from `a` over `b` to `c` bends left.
float Bend(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (1, 1) gives 1, and the reverse order
    // gives -1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsEar(const Polygon& polygon, const std::vector<std::uint32_t>& left, const Triangle& corner) {
    const Vec2 a = polygon[corner[0]];
    const Vec2 b = polygon[corner[1]];
    const Vec2 c = polygon[corner[2]];
    // An ear bends left and has no other remaining corner inside it or on its edge. Points are
    // compared by position, so the triangle's own corners and their doubles do not block it.
    return Bend(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = polygon[index];
               return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 &&
                      Bend(c, a, p) >= 0;
           });
}

/// Leaves `from` and reaches `to` along the lines between their neighbours, without overshooting short spans.
Vec2 CurvePoint(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const float span = glm::distance(from, to);
    // At an open end `before` equals `from`, and the whole chord becomes the tangent.
    // `SmoothCurve` takes no steps between points that coincide, so `span` is above zero here and
    // so are both divisors.
    const Vec2 leave = (to - before) * span / (span + glm::distance(before, from));
    const Vec2 arrive = (after - from) * span / (span + glm::distance(to, after));
    return glm::mix(from, to, t * t * (3 - 2 * t)) + (leave * (1 - t) - arrive * t) * t * (1 - t);
}

}  // namespace

Polygon CounterClockwise(Polygon polygon) {
    float area = 0;
    // Adds up a fan of signed triangles from the first corner. In a concave outline the surplus
    // cancels out, so the sign of the sum holds.
    for (std::size_t i = 2; i < polygon.size(); ++i) area += Bend(polygon[0], polygon[i - 1], polygon[i]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

std::vector<Triangle> Triangulate(const Polygon& polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0u);
    // A doubled corner, as on the lid of a bevelled box, has no bend and could never be cut off.
    std::erase_if(left, [&](std::uint32_t i) { return polygon[i] == polygon[(i + 1) % polygon.size()]; });
    std::vector<Triangle> triangles;
    // Moving on after each ear keeps the triangles fat. A whole round without one means that no area is left.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
        // The index can have run past the end, by counting on or because an ear was removed.
        at %= left.size();
        const Triangle corner{left[(at + left.size() - 1) % left.size()], left[at],
                              left[(at + 1) % left.size()]};
        if (IsEar(polygon, left, corner)) {
            // The last two corners are swapped because an outline that is counter-clockwise in (x,
            // z) has a cross product that points down. A square 0, 1, 2, 3 gives (3, 1, 0) and (1,
            // 3, 2).
            triangles.push_back({corner[0], corner[2], corner[1]});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            // Removing a corner can turn ones that failed before into ears, so the count starts
            // again.
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

Polygon Grown(const Polygon& polygon, float distance) {
    Polygon grown;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 along =
            Normalized(AtHeight(polygon[(i + 1) % count] - polygon[(i + count - 1) % count], 0));
        // Turns the direction between the two neighbours to the right, which is outwards. The
        // corner itself moves by `distance`: at a square's corner that is along the diagonal, so
        // the sides move by only 0.71 of it.
        grown.push_back(polygon[i] + Vec2(along.z, -along.x) * distance);
    }
    return grown;
}

bool Contains(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // Counts the edges that cross the point's height to its right; an odd number means inside.
        // Testing one strict comparison on both ends counts a corner at exactly that height once
        // and skips level edges.
        if ((a.y > point.y) != (b.y > point.y) && (Bend(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // If both ends coincide, the lower limit avoids a division by zero and the share becomes 0.
    const float share = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f));
    return glm::distance(point, from + along * share);
}

std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, bool closed, float spacing) {
    // Cutting an outline into triangles takes more than the square of this in time.
    constexpr int kMostCurvePoints = 2000;
    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) {
        // The index runs from -1 to count + 1. A closed curve wraps around, while an open one
        // repeats its end points.
        return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    std::vector<Vec2> curve;
    for (int i = 0; i < count; ++i) {
        // A distance of 2.5 at a spacing of 1 gives 3 steps of about 0.83. In the last round of an
        // open curve the distance is 0, so its end point is added after the loop.
        const int steps = Truncate(std::ceil(glm::distance(point(i), point(i + 1)) / spacing));
        if (steps > kMostCurvePoints - std::ssize(curve)) throw Error("the curve is too long");
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(CurvePoint(point(i - 1), point(i), point(i + 1), point(i + 2), t));
        }
    }
    if (!closed && count > 0) curve.push_back(points.back());
    return curve;
}

float SmoothNoise(Vec2 point, int seed) {
    const glm::ivec2 cell = glm::floor(point);
    // The blend is flat at both ends of a cell, so neighbouring cells meet without a crease.
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto corner = [&](int x, int y) { return CellNoise({cell.x + x, cell.y + y, 0}, seed); };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x),
                    t.y);
}

float CellNoise(glm::ivec3 cell, int seed) {
    std::uint32_t bits = 0x2545f491;
    for (const int part : {seed, cell.x, cell.y, cell.z}) {
        // Multiplying between the parts makes their order count, so (1, 2) and (2, 1) differ.
        // Unsigned arithmetic wraps, which is well defined.
        bits = (bits ^ static_cast<std::uint32_t>(part)) * 0x9e3779b1;
        bits ^= bits >> 15;
    }
    // Keeps the upper 24 bits, which a float holds exactly: 0 gives -1, 0x800000 gives 0, and the
    // largest value stays just below 1.
    return static_cast<float>(bits * 0x85ebca77 >> 8) / 0x800000 - 1;
}

}  // namespace engine
