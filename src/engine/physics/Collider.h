#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace engine {

class ColliderProxy;
class Rigidbody;
class Volume;

/// A shape on its object's layer. It follows the object's pose and scale, and costs no time while that rests.
/// Which layers meet is listed in "project/collisions". Switch it with `SetEnabled`.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);
    Collider();
    ~Collider() override;

    /// A trigger blocks nothing. It reports what enters it, with or without a body, and sensors find it.
    bool IsTrigger() const { return trigger; }
    Bounds WorldBounds() const;
    /// The body on its object or the nearest ancestor that has one; null when there is none.
    Rigidbody* AttachedBody() const;
    /// Adds world-space triangles, three points each, that cover the shape as seen from above.
    virtual void AppendFootprint(std::vector<Vec3>& triangles) const = 0;

    /// The other collider of each overlap that begins, if either is a trigger.
    Stream<Handle<Collider>> ObserveTriggerEnter() const { return triggerEntered.Observe(); }
    /// The other collider of each touch that begins, if either is part of a dynamic body.
    Stream<Handle<Collider>> ObserveCollisionEnter() const { return collisionEntered.Observe(); }
    /// The others that overlap it as of the last step, if either is a trigger: also those that entered
    /// before anyone listened.
    std::vector<Collider*> Overlapping() const;

    // Code sets these, and the shape's own fields, only before the collider is enabled.
    Vec3 center;
    bool trigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The shape around the origin, at that scale of the object.
    virtual Volume MakeVolume(Vec3 scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class ColliderProxy;

    std::unique_ptr<ColliderProxy> proxy;  ///< While enabled.
    std::vector<Handle<Collider>> ignored;
    Subject<Handle<Collider>> triggerEntered;
    Subject<Handle<Collider>> collisionEntered;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);
    void AppendFootprint(std::vector<Vec3>& triangles) const override;

    Vec3 size{1};
    /// Of each half side, what is cut off at the upright edges, of the +x+z corner and then anticlockwise
    /// seen from above: 0 keeps the corner, 1 cuts from the middle of one side to the middle of the other.
    Vec4 chamfer{0};

private:
    Volume MakeVolume(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);
    void AppendFootprint(std::vector<Vec3>& triangles) const override;

    float radius = 0.5f;

private:
    Volume MakeVolume(Vec3 scale) const override;
};

/// Stands along the object's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);
    void AppendFootprint(std::vector<Vec3>& triangles) const override;

    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.

private:
    Volume MakeVolume(Vec3 scale) const override;
};

/// The shape of the model that its object shows.
class MeshCollider final : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);
    void AppendFootprint(std::vector<Vec3>& triangles) const override;

    std::vector<Vec3> corners;  ///< Three for each triangle; taken from the model when left empty.
    bool convex = true;         ///< Otherwise it is a hollow shell, which no dynamic body may have.

private:
    void Awake() override;
    Volume MakeVolume(Vec3 scale) const override;
};

}  // namespace engine
