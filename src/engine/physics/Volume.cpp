/*
 * Builds Bullet collision shapes from plain sizes and points, and tests placed shapes for overlap
 * without a physics world. The factories keep sizes above a minimum and return a `Volume` that
 * owns the shape and, for a shell, its triangles. `Overlaps` compares two convex shapes directly.
 * Against a shell it moves the convex shape into the shell's space and tries the triangles near
 * it.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <tuple>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace engine {

namespace {

/// Bullet cannot cope with shapes of no size, which tweens of the scale ask for.
constexpr float kSmallest = 0.001f;
constexpr float kHullMargin = 0.01f;

// The solver measures between the shapes' cores, without their margins, and returns false when the
// cores themselves meet. Two spheres of radius 0.5 have points for cores and their radii for
// margins: with centres 0.9 apart they overlap, as 0.9 is at most 1. Mere touching counts too.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
    btGjkEpaSolver2::sResults gap;
    const bool coresApart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), gap);
    return !coresApart || gap.distance <= a.getMargin() + b.getMargin();
}

/// Looks for a triangle that a convex shape touches, in the triangles' space.
struct TriangleSearch final : btTriangleCallback {
    TriangleSearch(const btConvexShape& convex, const btTransform& pose) : convex(convex), pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and report hits before contact.
        triangle.setMargin(0);
        // The callback cannot stop the walk, so after a hit the remaining triangles skip the
        // costly test.
        found = found || ConvexOverlap(convex, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& convex;
    btTransform pose;
    bool found = false;
};

}  // namespace

Volume::Volume() = default;
Volume::Volume(Volume&&) noexcept = default;
Volume& Volume::operator=(Volume&&) noexcept = default;
// The shape is declared after the triangles and so is destroyed before them, which matters because
// a shell's shape points into its mesh.
Volume::~Volume() = default;

Volume Volume::Box(Vec3 halfExtents) {
    Volume volume;
    volume.shape = std::make_unique<btBoxShape>(ToBullet(glm::max(halfExtents, kSmallest)));
    return volume;
}

Volume Volume::ChamferedBox(Vec3 halfExtents, Vec4 cut) {
    // The hull's margin lies outside its points, and the box's faces stay where they were.
    const Vec3 half = glm::max(halfExtents - kHullMargin, kSmallest);
    const Vec2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec3> points;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 out = signs[corner] * Vec2(half.x, half.z);
        // A cut of 0.25 puts the two points at 0.75 of the half extents from the middle of each
        // side. A cut of 0 puts both on the corner, and `Hull` drops the duplicate.
        const float kept = 1 - std::clamp(cut[corner], 0.0f, 1.0f);
        for (const float y : {-half.y, half.y}) {
            points.emplace_back(out.x, y, out.y * kept);
            points.emplace_back(out.x * kept, y, out.y);
        }
    }
    return Hull(std::move(points));
}

Volume Volume::Sphere(float radius) {
    Volume volume;
    volume.shape = std::make_unique<btSphereShape>(std::max(radius, kSmallest));
    return volume;
}

Volume Volume::Capsule(float radius, float height) {
    Volume volume;
    // Bullet wants the length between the centres of the caps: a height of 2 with radius 0.5 gives
    // 1. A height below twice the radius leaves a sphere.
    volume.shape =
        std::make_unique<btCapsuleShape>(std::max(radius, kSmallest), std::max(height - 2 * radius, 0.0f));
    return volume;
}

Volume Volume::Hull(std::vector<Vec3> points) {
    std::ranges::sort(points, {}, [](Vec3 point) { return std::tuple(point.x, point.y, point.z); });
    // `unique` removes only adjacent duplicates, hence the sort. Left in, they would pull the
    // average below towards themselves.
    points.erase(std::unique(points.begin(), points.end()), points.end());

    Volume volume;
    for (const Vec3& point : points) volume.middle += point / static_cast<float>(points.size());
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // Points are stored relative to their average, so whoever places the hull must add `Middle`
    // back. `false` puts off the bounds until all the points are in; they are then computed once,
    // with the margin set above.
    for (const Vec3& point : points) hull->addPoint(ToBullet(point - volume.middle), false);
    hull->recalcLocalAabb();
    volume.shape = std::move(hull);
    return volume;
}

Volume Volume::Shell(const std::vector<Vec3>& corners) {
    Volume volume;
    volume.triangles = std::make_unique<btTriangleMesh>();
    // One or two corners left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        volume.triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]),
                                      ToBullet(corners[i + 2]));
    }
    // Bullet keeps a pointer to the mesh, not a copy. Moving the `Volume` is fine, as the mesh
    // stays where it is on the heap.
    volume.shape = std::make_unique<btBvhTriangleMeshShape>(volume.triangles.get(), true);
    return volume;
}

Bounds PlacedShape::WorldBounds() const {
    btVector3 min;
    btVector3 max;
    shape.getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    // Swaps the roles so that the convex shape leads. The check on `other` also ends the recursion
    // for two shells.
    if (!shape.isConvex()) return other.shape.isConvex() && other.Overlaps(*this);
    const auto& convex = static_cast<const btConvexShape&>(shape);
    if (other.shape.isConvex()) {
        return ConvexOverlap(convex, ToBullet(pose), static_cast<const btConvexShape&>(other.shape),
                             ToBullet(other.pose));
    }
    const PlacedShape local{shape, other.pose.Inverse() * pose};
    TriangleSearch search(convex, ToBullet(local.pose));
    // These bounds are in the shell's space, because `local` is posed relative to it.
    const Bounds near = local.WorldBounds();
    static_cast<const btConcaveShape&>(other.shape)
        .processAllTriangles(&search, ToBullet(near.min), ToBullet(near.max));
    return search.found;
}

}  // namespace engine
