/*
 * Represents an enabled collider in the physics world. A move of its object only notes a change;
 * Refresh then updates shape, pose and bounds, and Seat carries them into the simulation, either
 * as a part of a dynamic body or as a static object. Seat uses the pose that Refresh has worked
 * out, so Refresh has to come first.
 */
#include "engine/physics/ColliderProxy.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

ColliderProxy::ColliderProxy(Collider& collider)
    : world(Slot<PhysicsWorld>()),
      collider(collider),
      serial(world.NextSerial()),
      layer(collider.Object().Layer()),
      scale(collider.Object().Scale()),
      volume(collider.MakeVolume(scale)),
      standalone(std::make_unique<btCollisionObject>()) {
    standalone->setUserPointer(this);
    collider.Object().ObserveMoved().Subscribe(collider.WhileEnabled(), [this] { Moved(); });
    collider.Object().ObserveReparented().Subscribe(collider.WhileEnabled(), [this] { Reseat(); });
    Moved();
}

ColliderProxy::~ColliderProxy() {
    Unseat();
    world.Forget(*this);
}

// The volume was built at the object's scale, so its middle is only rotated, while `center` goes
// through the full transform.
Pose ColliderProxy::PoseOf(const Collider& collider, const Volume& volume) {
    const GameObject& object = collider.Object();
    return {object.TransformPoint(collider.center) + object.Rotation() * volume.Middle(), object.Rotation()};
}

// Each side lists the other, so Meets gives the same answer from both. Reseating takes them out of
// the simulation, because Bullet asks its filter only when a pair forms.
void ColliderProxy::Ignore(Collider& first, Collider& second) {
    for (const auto& [one, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        std::erase(one->ignored, nullptr);
        one->ignored.emplace_back(other);
        if (one->proxy) one->proxy->Reseat();
    }
}

bool ColliderProxy::Meets(const ColliderProxy& other) const {
    return world.LayersMeeting(layer).Contains(other.layer) &&
           std::ranges::none_of(collider.ignored,
                                [&](const auto& one) { return one.Get() == &other.collider; });
}

float ColliderProxy::HitFraction(Vec3 from, Vec3 to) {
    const btSphereShape point(0);
    // A line that starts inside a convex shape does not count as hitting it.
    if (Shape().isConvex() && Placed().Overlaps({point, {from}})) return 1;
    btCollisionWorld::ClosestRayResultCallback hit(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(ToBullet(Pose{from}), ToBullet(Pose{to}), standalone.get(), &Shape(),
                                    ToBullet(pose), hit);
    // Stays at 1 without a hit; on a line from x = 0 to x = 10, a face at x = 4 gives 0.4.
    return hit.m_closestHitFraction;
}

void ColliderProxy::Moved() {
    world.NoteChange(*this);
}

void ColliderProxy::Refresh() {
    constexpr float kSameScale = 1e-8f;
    if (const Vec3 now = collider.Object().Scale(); DistanceSquared(now, scale) > kSameScale) {
        // Must come before the volume is replaced, because the simulation or the carrier still
        // points to the old shape.
        Unseat();
        scale = now;
        volume = collider.MakeVolume(scale);
    }
    pose = PoseOf(collider, volume);
    bounds = Placed().WorldBounds();
}

void ColliderProxy::Seat() {
    if (collider.trigger) return;
    // The body is looked up only on the first seating. Later calls just follow the move, so a
    // change of body needs Reseat.
    if (!std::exchange(seated, true)) {
        const Rigidbody* body = collider.AttachedBody();
        if (body && body->Simulated()) carrier = body->proxy.get();
    }
    if (carrier) {
        carrier->Fit(*this);
    } else {
        standalone->setCollisionShape(&Shape());
        standalone->setWorldTransform(ToBullet(pose));
        world.Simulation().Place(*standalone);
    }
}

void ColliderProxy::Reseat() {
    Unseat();
    Moved();
}

// Does nothing when not seated, so it may be called repeatedly. The flag and the carrier are
// cleared together, which lets the next Seat choose again.
void ColliderProxy::Unseat() {
    if (!std::exchange(seated, false)) return;
    if (carrier) {
        std::exchange(carrier, nullptr)->Drop(*this);
    } else {
        world.Simulation().Remove(*standalone);
    }
}

}  // namespace engine
