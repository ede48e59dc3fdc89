/*
 * Builds and alters triangle meshes whose faces point into a shared list of points. The methods
 * that add geometry put it at the end and offset the new corners by the number of points before
 * it, so older faces stay valid. Only `UpdateBounds` refreshes the bounds, so it has to follow the
 * last change.
 */
#include "engine/render/Mesh.h"

#include <utility>

namespace engine {

void Mesh::AddWalls(const std::vector<Ring>& rings, Color color) {
    const auto first = static_cast<std::uint32_t>(points.size());
    // Needs at least one ring, and the first one sets the count for all.
    const auto count = static_cast<std::uint32_t>(rings.front().size());
    for (const Ring& ring : rings) points.insert(points.end(), ring.begin(), ring.end());

    const auto add = [&](const Triangle& corners) {
        const auto [a, b, c] = corners;
        // Compares positions, not indices: where a ring shrinks to a single point, each side keeps
        // one triangle and drops the one without area.
        if (points[a] != points[b] && points[b] != points[c] && points[c] != points[a]) {
            faces.push_back({corners, color});
        }
    };
    // The last ring has no successor. Two rings of 5 points give one round and up to 10 triangles.
    for (std::uint32_t start = first; start + count < points.size(); start += count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t here = start + i;
            const std::uint32_t next = start + (i + 1) % count;
            add({here, here + count, next + count});
            add({here, next + count, next});
        }
    }
}

void Mesh::AddLid(const Ring& ring, bool facesUp, Color color) {
    const auto first = static_cast<std::uint32_t>(points.size());
    Polygon outline;
    for (const Vec3& point : ring) outline.emplace_back(point.x, point.z);
    const std::vector<Triangle> triangles = Triangulate(outline);
    if (!triangles.empty()) points.insert(points.end(), ring.begin(), ring.end());
    for (const auto [a, b, c] : triangles) {
        // `Triangulate` returns triangles that face up, and swapping two corners turns them over.
        faces.push_back({{first + a, first + (facesUp ? b : c), first + (facesUp ? c : b)}, color});
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const auto first = static_cast<std::uint32_t>(points.size());
    // A mirroring transform, such as a scale of (-1, 1, 1), would turn the faces inside out; the
    // swap below undoes that. `other` must not be this mesh, because the loops read it while they
    // append.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (const Vec3& point : other.points) points.emplace_back(transform * Vec4(point, 1));
    for (Face face : other.faces) {
        for (std::uint32_t& corner : face.corners) corner += first;
        if (mirrored) std::swap(face.corners[1], face.corners[2]);
        faces.push_back(face);
    }
}

void Mesh::Vary(float amount, int seed) {
    for (Face& face : faces) {
        // The noise depends on the rounded normal, so both triangles of a flat side get the same
        // shade. An amount of 0.1 gives factors from 0.9 to 1.1.
        face.brightness *= 1 + amount * CellNoise(glm::round(Normal(face) * 37.0f), seed);
    }
}

void Mesh::Jitter(float metres, int seed) {
    for (Vec3& point : points) {
        // The shift depends only on the position, to about a millimetre, so points that coincide,
        // as where a lid meets a wall, move together.
        const glm::ivec3 cell = glm::round(point * 997.0f);
        point += metres *
                 Vec3(CellNoise(cell, seed), CellNoise(cell, seed ^ 0x100), CellNoise(cell, seed ^ 0x200));
    }
}

void Mesh::UpdateBounds() {
    // Starts from a real point, because starting from zero would pull the origin into the bounds
    // of a mesh that lies away from it.
    bounds = points.empty() ? Bounds() : Bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

Vec3 Mesh::Normal(const Face& face) const {
    const auto [a, b, c] = face.corners;
    return Normalized(glm::cross(points[b] - points[a], points[c] - points[a]));
}

std::vector<Vec3> Mesh::Triangles(const Mat4& transform) const {
    Mesh placed;
    placed.Append(*this, transform);
    std::vector<Vec3> corners;
    for (const Face& face : placed.faces) {
        for (const std::uint32_t corner : face.corners) corners.push_back(placed.points[corner]);
    }
    return corners;
}

Mesh::Ring RingAt(const Polygon& outline, float y) {
    Mesh::Ring ring;
    for (const Vec2& point : outline) ring.push_back(AtHeight(point, y));
    return ring;
}

}  // namespace engine
