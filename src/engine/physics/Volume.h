#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Bullet.h"

namespace engine {

/// A shape at its final size.
class Volume {
public:
    static Volume Box(Vec3 halfExtents);
    /// A box whose upright edges are cut, of the +x+z corner and then anticlockwise seen from above: each cut
    /// runs from `1 - cut` of the way along one side to as far along the other.
    static Volume ChamferedBox(Vec3 halfExtents, Vec4 cut);
    static Volume Sphere(float radius);
    /// Upright, and `height` from tip to tip.
    static Volume Capsule(float radius, float height);
    static Volume Hull(std::vector<Vec3> points);
    /// Three corners for each triangle.
    static Volume Shell(const std::vector<Vec3>& corners);

    Volume(Volume&&) noexcept;
    Volume& operator=(Volume&&) noexcept;
    ~Volume();

    btCollisionShape& Shape() const { return *shape; }
    /// Where the shape's own origin lies among the points that it was made of.
    Vec3 Middle() const { return middle; }

private:
    Volume();

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    Vec3 middle;
};

/// A shape somewhere in the world.
struct PlacedShape {
    const btCollisionShape& shape;
    Pose pose;

    Bounds WorldBounds() const;
    /// Two shells never overlap.
    bool Overlaps(const PlacedShape& other) const;
};

}  // namespace engine
