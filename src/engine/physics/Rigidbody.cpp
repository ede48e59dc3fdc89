/*
 * Passes a component's physics calls on to a proxy that lives from `OnEnable` to `OnDisable`.
 * Without a proxy the pose is read from and written to the scene object instead, and velocities
 * read as zero. Forces and blasts all come down to `SetVelocity`, which drops its value unless the
 * body is simulated.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Rigidbody::Describe(Schema<Rigidbody>& schema) {
    schema.Field("mass", &Rigidbody::mass);
    schema.Field("friction", &Rigidbody::friction);
    schema.Field("angularDrag", &Rigidbody::angularDrag);
    schema.Field("kinematic", &Rigidbody::kinematic);
    schema.Field("useGravity", &Rigidbody::useGravity);
    schema.Field("freezeRotation", &Rigidbody::freezeRotation);
    schema.Method("SetHorizontalVelocity", &Rigidbody::SetHorizontalVelocity);
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    if (mass <= 0) throw Error("the mass must be above 0");
    proxy = std::make_unique<BodyProxy>(*this);
}

void Rigidbody::OnDisable() {
    proxy.reset();
}

void Rigidbody::SetKinematic(bool on) {
    // `kinematic` takes the new value even while disabled, and the next `OnEnable` builds the
    // proxy from it. A live proxy is rebuilt only on a real change.
    if (std::exchange(kinematic, on) == on || !proxy) return;
    OnDisable();
    OnEnable();
}

Vec3 Rigidbody::Position() const {
    return proxy ? proxy->TruePose().position : Object().Position();
}

Quat Rigidbody::Rotation() const {
    return proxy ? proxy->TruePose().rotation : Object().Rotation();
}

void Rigidbody::MovePosition(Vec3 position) {
    proxy ? proxy->MoveTo(position) : Object().SetPosition(position);
}

Vec3 Rigidbody::Velocity() const {
    return Simulated() ? proxy->Velocity() : Vec3();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (Simulated()) proxy->SetVelocity(velocity);
}

void Rigidbody::SetHorizontalVelocity(Vec3 velocity) {
    SetVelocity({velocity.x, Velocity().y, velocity.z});
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (force == Vec3()) return;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Clock::kPhysicsStep;
    // An impulse of 10 on a mass of 2 adds 5 to the velocity. `VelocityChange` passes both lines
    // untouched.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= mass;
    SetVelocity(Velocity() + force);
}

void Rigidbody::AddExplosionForce(float force, Vec3 centre, float radius, float upModifier, ForceMode mode) {
    if (!Simulated()) return;
    const Vec3 away = proxy->CentreOfMass() - centre;
    // At distance 1 with a radius of 4 the share is 0.75. `upModifier` bends the direction only,
    // not this fade.
    const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    const Vec3 before = Velocity();
    AddForce(Normalized(away + kUp * upModifier) * force * share, mode);
    // A blast strikes off centre, so pieces tumble away from it.
    constexpr float kRadiansPerMetre = 2;
    // The spin follows the velocity really gained, after mode and mass. A sideways gain of 3 gives
    // 6 radians per second, a purely vertical one none.
    proxy->Spin(glm::cross(kUp, Velocity() - before) * kRadiansPerMetre);
}

Stream<Handle<Collider>> Rigidbody::ObserveTriggerEnter() const {
    return Physics::ObserveTriggerEnter(Object());
}

Stream<Handle<Collider>> Rigidbody::ObserveCollisionEnter() const {
    return Physics::ObserveCollisionEnter(Object());
}

}  // namespace engine
