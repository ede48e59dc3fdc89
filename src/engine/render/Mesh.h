#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Polygon.h"

namespace engine {

/// Flat-shaded triangles over shared points.
struct Mesh {
    struct Face {
        Triangle corners{};
        Color color = kWhite;
        /// Kept apart from the colour, so that a varied face can still be recoloured.
        float brightness = 1;
        bool glows = false;
    };
    /// A level outline in space, counter-clockwise as seen from above.
    using Ring = std::vector<Vec3>;

    std::vector<Vec3> points;
    std::vector<Face> faces;
    /// As of the last `UpdateBounds`.
    Bounds bounds;

    /// Joins each ring to the next. They have equal numbers of points; going up makes a wall that faces out.
    void AddWalls(const std::vector<Ring>& rings, Color color = kWhite);
    /// Closes a ring from above or below.
    void AddLid(const Ring& ring, bool facesUp, Color color = kWhite);
    void Append(const Mesh& other, const Mat4& transform);
    /// Makes each plane up to `amount` lighter or darker.
    void Vary(float amount, int seed);
    /// Moves each point by up to `metres` along each axis, without opening seams.
    void Jitter(float metres, int seed);
    void UpdateBounds();

    Vec3 Normal(const Face& face) const;
    /// The corners of all faces, three by three, after the transform.
    std::vector<Vec3> Triangles(const Mat4& transform) const;
};

Mesh::Ring RingAt(const Polygon& outline, float y);

}  // namespace engine
