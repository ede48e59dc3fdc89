/*
 * Answers spatial questions in two passes: the PhysicsWorld's index yields the colliders whose
 * bounds touch an area, then an exact shape or ray test decides. The contact streams hang on a
 * ContactRelay that is put on the object at the first request and shared by later ones; the
 * PhysicsWorld emits into it.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

std::vector<ColliderProxy*> Near(const Bounds& area, LayerMask layers,
                                 PhysicsWorld::Kinds kinds = PhysicsWorld::Kinds::Both) {
    return Slot<PhysicsWorld>().Near(area, layers, kinds);
}

std::vector<Collider*> Overlap(const PlacedShape& probe, LayerMask layers) {
    std::vector<Collider*> found;
    for (const ColliderProxy* collider : Near(probe.WorldBounds(), layers)) {
        if (probe.Overlaps(collider->Placed())) found.push_back(&collider->Owner());
    }
    return found;
}

ContactRelay& RelayOf(GameObject& object) {
    auto* relay = object.GetComponent<ContactRelay>();
    return relay ? *relay : object.AddComponent<ContactRelay>();
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                       const GameObject* ignore) {
    const Vec3 end = origin + Normalized(direction) * length;
    // Also true of a length too small to move the origin in floating point; there is then no
    // segment to test.
    if (end == origin) return std::nullopt;
    std::optional<RayHit> nearest;
    // Sorted by component, since a ray from (0, 0, 5) to (0, 0, 2) would otherwise give a min
    // above its max.
    const Bounds area{glm::min(origin, end), glm::max(origin, end)};
    for (ColliderProxy* collider : Near(area, layers, PhysicsWorld::Kinds::Solid)) {
        if (ignore && collider->Owner().Object().IsUnder(*ignore)) continue;
        const float fraction = collider->HitFraction(origin, end);
        // A fraction of 1 counts as a miss. With length 10, a hit at 0.3 is kept as distance 3,
        // and a later one at 0.5 gives 5 and is dropped; on a tie the collider enabled first
        // stays.
        if (fraction * length >= (nearest ? nearest->distance : length)) continue;
        nearest = {&collider->Owner(), glm::mix(origin, end, fraction), fraction * length};
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    return Overlap({Volume::Box(halfExtents).Shape(), {centre, rotation}}, layers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    return Overlap({btSphereShape(radius), {centre}}, layers);
}

std::vector<Collider*> Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers) {
    // Bullet's capsule height runs between the cap centres, so the radius is not added: points 4
    // apart with radius 1 make a capsule 6 long.
    const btCapsuleShapeZ capsule(radius, glm::distance(from, to));
    return Overlap({capsule, {(from + to) * 0.5f, LookRotation(to - from)}}, layers);
}

std::vector<Collider*> Physics::CollidersOn(LayerMask layers) {
    std::vector<Collider*> found;
    for (const ColliderProxy* collider : Near({Vec3(-BT_LARGE_FLOAT), Vec3(BT_LARGE_FLOAT)}, layers)) {
        found.push_back(&collider->Owner());
    }
    return found;
}

void Physics::IgnoreCollision(Collider& first, Collider& second) {
    ColliderProxy::Ignore(first, second);
}

Stream<Handle<Collider>> Physics::ObserveTriggerEnter(GameObject& object) {
    return RelayOf(object).triggerEntered.Observe();
}

Stream<Handle<Collider>> Physics::ObserveCollisionEnter(GameObject& object) {
    return RelayOf(object).collisionEntered.Observe();
}

}  // namespace engine
