#include "engine/physics/BodyProxy.h"

#include <algorithm>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

bool NearlyEqual(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 1e-5f;
    return a.getOrigin().distance2(b.getOrigin()) < kTolerance &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1 - kTolerance;
}

/// Half the shape's smallest extent.
float Thickness(const btCollisionShape& shape) {
    const Vec3 half = PlacedShape{shape, btTransform::getIdentity()}.WorldBounds().HalfExtents();
    return std::min({half.x, half.y, half.z});
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& body)
    : world(Slot<PhysicsWorld>()), body(body), motion(body.mass, nullptr, nullptr) {
    previous = current = shown = ObjectPose();
    motion.setUserPointer(this);
    motion.setFriction(body.friction);
    motion.setRestitution(body.bounciness);
    motion.setDamping(body.drag, body.angularDrag);
    motion.setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (body.freezeRotation) {
        motion.setAngularFactor(0);
        // A figure that stands still must yet give way to a building that appears around it.
        motion.setActivationState(DISABLE_DEACTIVATION);
    }
    if (body.kinematic) return;
    world.Follow(*this);
    ReseatColliders();
}

BodyProxy::~BodyProxy() {
    while (!parts.empty()) parts.back()->Reseat();
    world.Simulation().Remove(motion);
    world.Forget(*this);
}

void BodyProxy::ReseatColliders() const {
    for (const Collider* collider : body.Object().GetComponentsInChildren<Collider>()) {
        if (ColliderProxy* proxy = ColliderProxy::Of(*collider)) proxy->Reseat();
    }
}

BodyProxy::Pose BodyProxy::ObjectPose() const {
    return {body.Object().Position(), body.Object().Rotation()};
}

const BodyProxy::Pose& BodyProxy::TruePose() {
    FollowOutsideMoves();
    return current;
}

void BodyProxy::FollowOutsideMoves() {
    const Pose now = ObjectPose();
    if (now == shown) return;
    // Apart, so that turning a running figure does not set it back to where it is shown.
    if (now.position != shown.position) previous.position = current.position = now.position;
    if (now.rotation != shown.rotation) previous.rotation = current.rotation = now.rotation;
    shown = now;
    PushPose();
}

void BodyProxy::PushPose() {
    motion.setCenterOfMassTransform(ToBullet(current.position, current.rotation) * massFrame);
    Wake();
}

void BodyProxy::MoveTo(Vec3 position) {
    target = position;
    world.Follow(*this);
}

Vec3 BodyProxy::CentreOfMass() {
    world.SeatChanged();
    FollowOutsideMoves();
    if (!assembled) Assemble();
    return FromBullet(motion.getCenterOfMassPosition());
}

void BodyProxy::SetVelocity(Vec3 velocity) {
    motion.setLinearVelocity(ToBullet(velocity));
    Wake();
}

void BodyProxy::Spin(Vec3 radiansPerSecond) {
    if (!body.freezeRotation)
        motion.setAngularVelocity(motion.getAngularVelocity() + ToBullet(radiansPerSecond));
}

void BodyProxy::Fit(ColliderProxy& collider) {
    const Pose object = ObjectPose();
    const btTransform pose = ToBullet(object.position, object.rotation).inverseTimes(collider.Placed().pose);
    const auto place = std::ranges::find(parts, &collider);
    if (place != parts.end() && NearlyEqual(partPoses[place - parts.begin()], pose)) return;
    Drop(collider);
    parts.push_back(&collider);
    partPoses.push_back(pose);
}

void BodyProxy::Drop(const ColliderProxy& collider) {
    world.Simulation().Remove(motion);
    assembled = false;
    const auto place = std::ranges::find(parts, &collider);
    if (place == parts.end()) return;
    partPoses.erase(partPoses.begin() + (place - parts.begin()));
    parts.erase(place);
}

void BodyProxy::Assemble() {
    btCollisionShape* shape = nullptr;
    if (parts.size() == 1) {
        massFrame = partPoses.front();
        shape = &parts.front()->Shape();
    } else {
        massFrame.setIdentity();
        for (const btTransform& pose : partPoses) {
            massFrame.getOrigin() += pose.getOrigin() / static_cast<float>(parts.size());
        }
        compound = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            compound->addChildShape(massFrame.inverseTimes(partPoses[i]), &parts[i]->Shape());
        }
        shape = compound.get();
    }
    btVector3 inertia(0, 0, 0);
    if (!parts.empty() && !shape->isConcave()) shape->calculateLocalInertia(body.mass, inertia);
    motion.setCollisionShape(shape);
    motion.setMassProps(body.mass, inertia);
    if (shape->isConvex() && !body.freezeRotation) {
        // Small, fast pieces would otherwise pass through the ground between two steps.
        motion.setCcdMotionThreshold(Thickness(*shape));
        motion.setCcdSweptSphereRadius(Thickness(*shape) * 0.5f);
    }
    PushPose();
    world.Simulation().Add(motion);
    assembled = true;
}

bool BodyProxy::BeginStep() {
    FollowOutsideMoves();
    previous = current;
    if (target) {
        current.position = *std::exchange(target, std::nullopt);
        PushPose();
    }
    if (body.kinematic) return false;
    if (!assembled) Assemble();
    motion.setGravity({0, body.useGravity ? Physics::kGravity : 0, 0});
    return motion.isActive();
}

void BodyProxy::EndStep() {
    if (!body.kinematic && motion.isActive()) {
        const btTransform pose = motion.getWorldTransform() * massFrame.inverse();
        current.position = FromBullet(pose.getOrigin());
        if (!body.freezeRotation) current.rotation = FromBullet(pose.getRotation());
    }
    if (previous != current || shown != current) Show(1);
}

void BodyProxy::Show(float fraction) {
    FollowOutsideMoves();
    if (previous == current && shown == current) return;
    body.Object().SetPosition(previous.position + (current.position - previous.position) * fraction);
    if (previous.rotation != current.rotation || shown.rotation != current.rotation) {
        body.Object().SetRotation(glm::slerp(previous.rotation, current.rotation, fraction));
    }
    shown = ObjectPose();
    // Under a parent, what is read back differs by rounding; a body at rest must not be shown over and over.
    if (previous == current) previous = current = shown;
}

}  // namespace engine
