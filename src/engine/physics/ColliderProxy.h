#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"

namespace engine {

class BodyProxy;
class PhysicsWorld;

/// An enabled collider as the physics world knows it. A move of its object only puts it on the world's
/// lists; it catches up before the next query or step.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& collider);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null unless the collider is enabled.
    static ColliderProxy* Of(const Collider& collider) { return collider.proxy.get(); }
    static Pose PoseOf(const Collider& collider, const Volume& volume);
    static void Ignore(Collider& first, Collider& second);

    Collider& Owner() const { return collider; }
    /// Counts up in the order of enabling.
    std::uint64_t Serial() const { return serial; }
    int Layer() const { return layer; }
    btCollisionShape& Shape() const { return volume.Shape(); }
    PlacedShape Placed() const { return {volume.Shape(), pose}; }
    const Bounds& WorldBounds() const { return bounds; }
    /// Whether their layers meet and they do not ignore each other.
    bool Meets(const ColliderProxy& other) const;
    /// How far along the line, from 0 to 1, it is first hit; 1 when it is not.
    float HitFraction(Vec3 from, Vec3 to);
    /// What it overlaps, as of the last step, where either is a trigger.
    const std::vector<ColliderProxy*>& Overlapping() const { return overlapping; }

    /// Catches up with its object, for queries.
    void Refresh();
    /// Catches up in the simulation: a solid collider is part of its dynamic body, or stands by itself.
    void Seat();
    /// Has it look for its body anew before the next step.
    void Reseat();

private:
    friend class ColliderIndex;
    friend class PhysicsWorld;

    void Moved();
    void Unseat();

    PhysicsWorld& world;
    Collider& collider;
    const std::uint64_t serial;
    const int layer;

    Vec3 scale;
    Volume volume;
    Pose pose;
    Bounds bounds;
    btDbvtNode* leaf = nullptr;

    bool seated = false;
    BodyProxy* carrier = nullptr;  ///< The dynamic body that it is part of.
    /// In the simulation while it is seated without a carrier.
    std::unique_ptr<btCollisionObject> standalone;
    std::vector<ColliderProxy*> overlapping;  ///< Its trigger contacts.

    bool stale = false;    ///< Listed for `Refresh`.
    bool changed = false;  ///< Listed for the next step.
};

}  // namespace engine
