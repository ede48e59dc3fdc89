#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Bullet.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class ColliderProxy;
class PhysicsWorld;

/// An enabled body as the physics world knows it: its true pose, and the solid colliders that it is made of
/// while it is dynamic.
class BodyProxy {
public:
    explicit BodyProxy(Rigidbody& body);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    const Pose& TruePose();
    void MoveTo(Vec3 position);
    Vec3 CentreOfMass();
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void Spin(Vec3 radiansPerSecond);
    void Wake();

    /// Takes the collider as a part, or follows its move within the body.
    void Fit(ColliderProxy& collider);
    void Drop(const ColliderProxy& collider);
    const std::vector<ColliderProxy*>& Parts() const { return parts; }

    /// Returns whether it has to be simulated.
    bool BeginStep();
    void EndStep();
    /// Puts the object that far on its way from the previous pose to the true one.
    void Show(float fraction);
    /// A kinematic body that has stopped needs no steps.
    bool Idle() const { return body.kinematic && !target && previous == current; }

private:
    Pose ObjectPose() const;
    void FollowOutsideMoves();
    void PushPose();
    void Assemble();
    void ReseatColliders() const;

    PhysicsWorld& world;
    Rigidbody& body;

    Pose previous;
    Pose current;
    Pose shown;  ///< As the object had it when it was last written: any other pose comes from outside.
    std::optional<Vec3> target;

    std::vector<ColliderProxy*> parts;
    std::vector<Pose> partPoses;  ///< Relative to the object.
    bool assembled = false;
    std::unique_ptr<btCompoundShape> compound;
    Pose massFrame;  ///< The frame of `motion`, relative to the object.
    std::unique_ptr<btRigidBody> motion;
};

}  // namespace engine
