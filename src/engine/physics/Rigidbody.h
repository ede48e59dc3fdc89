#pragma once

#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/reactive/Stream.h"
#include "engine/scene/Component.h"

namespace engine {

class BodyProxy;
class Collider;

/// `Force` and `Acceleration` act over one physics step; `Force` and `Impulse` are divided by the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
constexpr auto EnumNames(ForceMode) {
    return std::array{"Force", "Acceleration", "Impulse", "VelocityChange"};
}

/// Moves its object, with the colliders on it and its descendants: by forces and collisions when dynamic, by
/// `MovePosition` when kinematic. Between physics steps the object is shown on its way from the last pose but
/// one to the last. Setting the object's position or rotation puts the body there at once.
class Rigidbody final : public Component {
public:
    static void Describe(Schema<Rigidbody>& schema);
    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return kinematic; }
    /// Either way the body is at rest afterwards.
    void SetKinematic(bool on);

    /// The pose after the last physics step, which the object trails by less than a step.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Takes the body there in the next physics step.
    void MovePosition(Vec3 position);

    /// Zero while it is kinematic or inactive; then it takes no velocity and no force either.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Keeps the vertical speed, so that a walking figure still falls.
    void SetHorizontalVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes away from a point `upModifier` below `centre`. The force fades to nothing at `radius` from the
    /// centre; with a radius of 0 it does not fade.
    void AddExplosionForce(float force, Vec3 centre, float radius, float upModifier,
                           ForceMode mode = ForceMode::Force);

    /// The other collider of each contact that begins on one of its own.
    Stream<Handle<Collider>> ObserveTriggerEnter() const;
    Stream<Handle<Collider>> ObserveCollisionEnter() const;

private:
    friend class BodyProxy;
    friend class ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;
    bool Simulated() const { return proxy && !kinematic; }

    float mass = 1;  ///< Kilograms.
    float friction = 0.6f;
    float angularDrag = 0.6f;  ///< The share of its spin that it loses in a second.
    bool kinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;

    std::unique_ptr<BodyProxy> proxy;  ///< While enabled.
};

}  // namespace engine
