/*
 * Describes each collider shape twice: as a Volume for physics and as world-space triangles for
 * navigation. While a collider is enabled, its ColliderProxy holds the volume and represents it in
 * the physics world; enabling creates that proxy and disabling destroys it. MakeVolume builds
 * around the origin at a given scale, and `center` is added only when the pose is worked out.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Schema.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Round shapes stay round under uneven scale by taking the larger sideways factor: a scale of (2,
// 5, -3) gives 3. The height does not count.
float Widest(Vec3 scale) {
    return std::max(std::abs(scale.x), std::abs(scale.z));
}

// A level fan of 12 triangles, 36 points, around the centre. The last rim point, at 360 degrees,
// closes it.
void AppendDisc(std::vector<Vec3>& triangles, Vec3 centre, float radius) {
    constexpr int kSides = 12;
    const auto rim = [&](int side) {
        return centre + Yaw(360.0f * static_cast<float>(side) / kSides) * kForward * radius;
    };
    for (int side = 0; side < kSides; ++side)
        triangles.insert(triangles.end(), {centre, rim(side), rim(side + 1)});
}

void AppendBox(std::vector<Vec3>& triangles, const GameObject& object, Vec3 centre, Vec3 size) {
    // The three faces at one corner hide the others from above, but only with the opposite three at any tilt.
    for (const float side : {-0.5f, 0.5f}) {
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 along;
            Vec3 across;
            // The edges lead from one corner to the opposite side of the face: at side 0.5 they
            // are -1 long and run from 0.5 back to -0.5.
            along[(axis + 1) % 3] = across[(axis + 2) % 3] = -2 * side;
            for (const Vec3& corner : {Vec3(), along, along + across, Vec3(), along + across, across}) {
                triangles.push_back(object.TransformPoint(centre + (corner + side) * size));
            }
        }
    }
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("center", &Collider::center);
    schema.Field("trigger", &Collider::trigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

// A disabled collider has no proxy, so its shape is built just for this call. An enabled one is
// refreshed first, because a move of its object is only noted until someone asks.
Bounds Collider::WorldBounds() const {
    if (!proxy) {
        const Volume volume = MakeVolume(Object().Scale());
        return PlacedShape{volume.Shape(), ColliderProxy::PoseOf(*this, volume)}.WorldBounds();
    }
    proxy->Refresh();
    return proxy->WorldBounds();
}

std::vector<Collider*> Collider::Overlapping() const {
    std::vector<Collider*> others;
    if (!proxy) return others;
    for (const ColliderProxy* other : proxy->Overlapping()) others.push_back(&other->Owner());
    return others;
}

Rigidbody* Collider::AttachedBody() const {
    return Object().GetComponentInParents<Rigidbody>();
}

// The proxy reads the layer, scale and shape fields as it is constructed, so they have to be set
// by now.
void Collider::OnEnable() {
    proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable() {
    proxy.reset();
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("size", &BoxCollider::size);
    schema.Field("chamfer", &BoxCollider::chamfer);
}

// The chamfer is left out, so the footprint includes the corners that it cuts off.
void BoxCollider::AppendFootprint(std::vector<Vec3>& triangles) const {
    AppendBox(triangles, Object(), center, size);
}

Volume BoxCollider::MakeVolume(Vec3 scale) const {
    // A mirrored object has a negative scale, but half extents must be positive: size 2 at scale
    // -3 gives 3.
    const Vec3 half = glm::abs(size * scale) * 0.5f;
    return chamfer == Vec4(0) ? Volume::Box(half) : Volume::ChamferedBox(half, chamfer);
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("radius", &SphereCollider::radius);
}

void SphereCollider::AppendFootprint(std::vector<Vec3>& triangles) const {
    AppendDisc(triangles, Object().TransformPoint(center), radius * Widest(Object().Scale()));
}

Volume SphereCollider::MakeVolume(Vec3 scale) const {
    return Volume::Sphere(radius * Widest(scale));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("radius", &CapsuleCollider::radius);
    schema.Field("height", &CapsuleCollider::height);
}

void CapsuleCollider::AppendFootprint(std::vector<Vec3>& triangles) const {
    constexpr float kUpright = 0.99f;
    // The y of the turned axis is the cosine of its tilt, so up to about 8 degrees counts as
    // upright, also upside down. Beyond that, the box around the capsule stands in for it.
    if (std::abs((Object().Rotation() * kUp).y) > kUpright) {
        AppendDisc(triangles, Object().TransformPoint(center), radius * Widest(Object().Scale()));
    } else {
        AppendBox(triangles, Object(), center, {2 * radius, height, 2 * radius});
    }
}

Volume CapsuleCollider::MakeVolume(Vec3 scale) const {
    return Volume::Capsule(radius * Widest(scale), height * std::abs(scale.y));
}

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("convex", &MeshCollider::convex);
}

// Corners that code has set beforehand are kept, and then no MeshRenderer is needed.
void MeshCollider::Awake() {
    if (corners.empty()) corners = Object().RequireComponent<MeshRenderer>().Triangles();
}

void MeshCollider::AppendFootprint(std::vector<Vec3>& triangles) const {
    for (const Vec3& corner : corners) triangles.push_back(Object().TransformPoint(center + corner));
}

Volume MeshCollider::MakeVolume(Vec3 scale) const {
    if (corners.size() < 3) throw Error("there are no triangles to collide with");
    // Scales a copy, so that a later change of scale starts from the original corners again.
    std::vector<Vec3> scaled = corners;
    for (Vec3& corner : scaled) corner *= scale;
    return convex ? Volume::Hull(std::move(scaled)) : Volume::Shell(scaled);
}

}  // namespace engine
