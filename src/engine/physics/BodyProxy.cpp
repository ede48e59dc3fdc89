/*
 * Keeps a Bullet rigid body and its scene object in agreement. Colliders join through Fit, which
 * only marks the body as not assembled; Assemble builds the actual shape later, when a step or the
 * centre of mass needs it. BeginStep takes in moves made outside physics and any pending target,
 * EndStep reads Bullet's result back into `current`, and Show writes a blend of `previous` and
 * `current` to the object. A pose that differs from `shown` is taken as an outside move and
 * replaces the simulated one.
 */
#include "engine/physics/BodyProxy.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// The distance is squared, so positions may differ by about 0.003. The absolute value is there
// because q and -q are the same rotation.
bool NearlyEqual(const Pose& a, const Pose& b) {
    constexpr float kTolerance = 1e-5f;
    return DistanceSquared(a.position, b.position) < kTolerance &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1 - kTolerance;
}

/// Half the shape's smallest extent.
float Thickness(const btCollisionShape& shape) {
    const Vec3 half = PlacedShape{shape, {}}.WorldBounds().HalfExtents();
    return std::min({half.x, half.y, half.z});
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& body)
    : world(Slot<PhysicsWorld>()),
      body(body),
      motion(std::make_unique<btRigidBody>(body.mass, nullptr, nullptr)) {
    previous = current = shown = ObjectPose();
    motion->setUserPointer(this);
    motion->setFriction(body.friction);
    motion->setDamping(0, body.angularDrag);
    motion->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (body.freezeRotation) {
        motion->setAngularFactor(0);
        // A figure that stands still must yet give way to a building that appears around it.
        motion->setActivationState(DISABLE_DEACTIVATION);
    }
    // A kinematic body takes no colliders in and is not followed until MoveTo gives it a target.
    if (body.kinematic) return;
    world.Follow(*this);
    ReseatColliders();
}

// Each Reseat ends in Drop, which erases that collider from `parts`, so the loop runs until the
// list is empty. The colliders must let go here, because they keep a plain pointer to this body.
BodyProxy::~BodyProxy() {
    while (!parts.empty()) parts.back()->Reseat();
    world.Simulation().Remove(*motion);
    world.Forget(*this);
}

// Has each enabled collider below the object look for its body anew. One that belongs to a nearer
// body just finds that body again.
void BodyProxy::ReseatColliders() const {
    for (const Collider* collider : body.Object().GetComponentsInChildren<Collider>()) {
        if (ColliderProxy* proxy = ColliderProxy::Of(*collider)) proxy->Reseat();
    }
}

Pose BodyProxy::ObjectPose() const {
    return {body.Object().Position(), body.Object().Rotation()};
}

const Pose& BodyProxy::TruePose() {
    FollowOutsideMoves();
    return current;
}

// Both `previous` and `current` take the new value, so an object that was set elsewhere jumps
// there instead of being blended across the gap.
void BodyProxy::FollowOutsideMoves() {
    const Pose now = ObjectPose();
    if (now == shown) return;
    // Apart, so that turning a running figure does not set it back to where it is shown.
    if (now.position != shown.position) previous.position = current.position = now.position;
    if (now.rotation != shown.rotation) previous.rotation = current.rotation = now.rotation;
    shown = now;
    PushPose();
}

// Bullet's transform is that of the mass frame, not of the object. The body is woken because
// Bullet does not move a sleeping one.
void BodyProxy::PushPose() {
    motion->setCenterOfMassTransform(ToBullet(current * massFrame));
    Wake();
}

void BodyProxy::MoveTo(Vec3 position) {
    target = position;
    world.Follow(*this);
}

// Changed colliders are seated first, since they may alter `parts` and with them the mass frame.
Vec3 BodyProxy::CentreOfMass() {
    world.SeatChanged();
    FollowOutsideMoves();
    if (!assembled) Assemble();
    return FromBullet(motion->getCenterOfMassPosition());
}

Vec3 BodyProxy::Velocity() const {
    return FromBullet(motion->getLinearVelocity());
}

void BodyProxy::Wake() {
    motion->activate();
}

void BodyProxy::SetVelocity(Vec3 velocity) {
    motion->setLinearVelocity(ToBullet(velocity));
    Wake();
}

void BodyProxy::Spin(Vec3 radiansPerSecond) {
    if (!body.freezeRotation)
        motion->setAngularVelocity(motion->getAngularVelocity() + ToBullet(radiansPerSecond));
}

// When the whole object moves, its colliders report a move too, yet their poses within the body
// stay the same but for rounding; returning early then saves a rebuild. A change of scale still
// gets through, because the collider drops out before it changes its shape.
void BodyProxy::Fit(ColliderProxy& collider) {
    const Pose pose = ObjectPose().Inverse() * collider.Placed().pose;
    const auto place = std::ranges::find(parts, &collider);
    if (place != parts.end() && NearlyEqual(partPoses[place - parts.begin()], pose)) return;
    Drop(collider);
    parts.push_back(&collider);
    partPoses.push_back(pose);
}

// The body leaves the simulation even if the collider is not a part yet: Fit relies on this to
// have a new part assembled.
void BodyProxy::Drop(const ColliderProxy& collider) {
    world.Simulation().Remove(*motion);
    assembled = false;
    const auto place = std::ranges::find(parts, &collider);
    if (place == parts.end()) return;
    partPoses.erase(partPoses.begin() + (place - parts.begin()));
    parts.erase(place);
}

// A single part is used directly, with its own pose as the mass frame. Several are put into a
// compound around the mean of their positions: parts at x = 0 and x = 2 give a frame at 1 and
// children at -1 and 1. Without parts the compound is empty and the inertia stays zero.
void BodyProxy::Assemble() {
    btCollisionShape* shape = nullptr;
    if (parts.size() == 1) {
        massFrame = partPoses.front();
        shape = &parts.front()->Shape();
    } else {
        massFrame = {};
        for (const Pose& pose : partPoses) {
            massFrame.position += pose.position / static_cast<float>(parts.size());
        }
        // This frees the former compound while `motion` may still point to it, which is harmless
        // only because Drop has taken the body out of the simulation.
        compound = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            compound->addChildShape(ToBullet(massFrame.Inverse() * partPoses[i]), &parts[i]->Shape());
        }
        shape = compound.get();
    }
    btVector3 inertia(0, 0, 0);
    if (!parts.empty() && !shape->isConcave()) shape->calculateLocalInertia(body.mass, inertia);
    motion->setCollisionShape(shape);
    motion->setMassProps(body.mass, inertia);
    if (shape->isConvex() && !body.freezeRotation) {
        // Small, fast pieces would otherwise pass through the ground between two steps.
        motion->setCcdMotionThreshold(Thickness(*shape));
        // With a smallest extent of 0.4, sweeping starts once a step covers more than 0.2, using a
        // ball of radius 0.1 that fits well inside the shape.
        motion->setCcdSweptSphereRadius(Thickness(*shape) * 0.5f);
    }
    // The mass frame may be new, so the same object pose now means another transform for Bullet.
    PushPose();
    world.Simulation().Add(*motion);
    assembled = true;
}

bool BodyProxy::BeginStep() {
    FollowOutsideMoves();
    // Comes before the target is applied, so that Show can blend from the old place to the target.
    previous = current;
    if (target) {
        current.position = *std::exchange(target, std::nullopt);
        PushPose();
    }
    if (body.kinematic) return false;
    if (!assembled) Assemble();
    // The world's gravity is switched off for this body, so it is given here for each step and
    // follows changes of `useGravity`.
    motion->setGravity({0, body.useGravity ? Physics::kGravity : 0, 0});
    return motion->isActive();
}

void BodyProxy::EndStep() {
    if (!body.kinematic && motion->isActive()) {
        // Undoes the mass frame: with a frame at x = 1 and no rotation, a body at x = 5 means an
        // object at x = 4.
        const Pose pose = FromBullet(motion->getWorldTransform()) * massFrame.Inverse();
        current.position = pose.position;
        if (!body.freezeRotation) current.rotation = pose.rotation;
    }
    if (previous != current || shown != current) Show(1);
}

// From x = 2 to x = 4, a fraction of 0.25 shows the object at 2.5, while `current` stays at 4.
void BodyProxy::Show(float fraction) {
    FollowOutsideMoves();
    if (previous == current && shown == current) return;
    body.Object().SetPosition(previous.position + (current.position - previous.position) * fraction);
    if (previous.rotation != current.rotation || shown.rotation != current.rotation) {
        body.Object().SetRotation(Slerp(previous.rotation, current.rotation, fraction));
    }
    shown = ObjectPose();
    // Under a parent, what is read back differs by rounding; a body at rest must not be shown over and over.
    if (previous == current) previous = current = shown;
}

}  // namespace engine
