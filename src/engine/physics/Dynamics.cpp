#include "engine/physics/Dynamics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

/// Bullet's default pools take megabytes; it goes on to the heap when these are used up.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

const std::vector<ColliderProxy*>& PartsOf(const btCollisionObject& body) {
    return static_cast<const BodyProxy*>(body.getUserPointer())->Parts();
}

/// `index` is a contact point's, which only counts for a body of several parts.
ColliderProxy* ColliderOf(const btCollisionObject& object, int index) {
    if (object.isStaticObject()) return static_cast<ColliderProxy*>(object.getUserPointer());
    const auto& parts = PartsOf(object);
    return parts[std::clamp(index, 0, static_cast<int>(parts.size()) - 1)];
}

bool Meets(const ColliderProxy& collider, const btCollisionObject& object) {
    if (object.isStaticObject()) return collider.Meets(*ColliderOf(object, 0));
    return std::ranges::any_of(PartsOf(object),
                               [&](const ColliderProxy* part) { return collider.Meets(*part); });
}

Vec3 FaceNormal(const btCollisionObject& shell, int triangle) {
    const auto& shape = static_cast<const btTriangleMeshShape&>(*shell.getCollisionShape());
    const btIndexedMesh& mesh =
        static_cast<const btTriangleMesh*>(shape.getMeshInterface())->getIndexedMeshArray()[0];
    if (triangle < 0 || triangle >= mesh.m_numTriangles) return {};
    const auto* corners =
        reinterpret_cast<const btVector3*>(mesh.m_vertexBase) + std::ptrdiff_t{3} * triangle;
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    return Normalized(FromBullet(shell.getWorldTransform().getBasis() * normal));
}

/// Against a shell, Bullet also finds contacts with the seams between triangles, whose slanted normals make a
/// sliding figure hop and snag. They get the normal of their triangle.
void SmoothSeams(btPersistentManifold& manifold) {
    constexpr float kLeastAlignment = 0.7f;
    const btCollisionObject& shell = *manifold.getBody1();
    if (!shell.getCollisionShape()->isConcave()) return;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3 normal = ToBullet(FaceNormal(shell, point.m_index1));
        const float alignment = normal.dot(point.m_normalWorldOnB);
        if (std::abs(alignment) < kLeastAlignment) continue;
        point.m_normalWorldOnB = alignment > 0 ? normal : -normal;
        point.m_distance1 = (point.m_positionWorldOnA - point.m_positionWorldOnB).dot(point.m_normalWorldOnB);
    }
}

/// An upright figure inside something that has appeared around it glides out sideways. The shortest way out,
/// which Bullet takes in a jump, may lead through the ground or the shore wall.
void EaseOutSideways(btPersistentManifold& manifold) {
    constexpr float kDeepest = -0.25f;
    const bool figureFirst = !manifold.getBody0()->isStaticObject();
    const btRigidBody* figure = btRigidBody::upcast(figureFirst ? manifold.getBody0() : manifold.getBody1());
    const btCollisionObject& thing = *(figureFirst ? manifold.getBody1() : manifold.getBody0());
    if (!figure->getAngularFactor().isZero() || !thing.isStaticObject()) return;
    if (thing.getCollisionShape()->isConcave() || ColliderOf(thing, 0)->Layer() == kGroundLayer) return;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.m_distance1 >= kDeepest) continue;
        point.m_distance1 = kDeepest;
        if (std::abs(point.m_normalWorldOnB.y()) < 0.1f) continue;
        const Vec3 offset =
            FromBullet(figure->getCenterOfMassPosition() - thing.getWorldTransform().getOrigin());
        const Vec3 out = Normalized(Flat(offset)) == Vec3() ? -kForward : Normalized(Flat(offset));
        point.m_normalWorldOnB = ToBullet(figureFirst ? out : -out);
    }
}

/// How far `thing` reaches along the horizontal `way`, from and to, in metres.
std::pair<float, float> Reach(const btCollisionObject& thing, const btVector3& way) {
    const auto& shape = static_cast<const btConvexShape&>(*thing.getCollisionShape());
    const btTransform& pose = thing.getWorldTransform();
    const auto furthest = [&](const btVector3& along) {
        return (pose * shape.localGetSupportingVertex(pose.getBasis().transpose() * along)).dot(way);
    };
    return {furthest(-way), furthest(way)};
}

/// Whether an upright figure could move `by` without running into something solid other than `thing`: a ball
/// a little thinner than the figure, swept at its middle, so that the ground and what it slides along do not
/// count.
bool HasRoom(const btCollisionWorld& world, const btRigidBody& figure, const btCollisionObject& thing,
             const btVector3& by, float radius) {
    struct Probe final : btCollisionWorld::ClosestConvexResultCallback {
        Probe(const btRigidBody& figure, const btCollisionObject& thing)
            : ClosestConvexResultCallback({}, {}), figure(figure), thing(thing) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (&other == &figure || &other == &thing || !other.isStaticObject() ||
                !other.hasContactResponse())
                return false;
            return ColliderOf(other, 0)->Layer() != kGroundLayer && Meets(*PartsOf(figure).front(), other);
        }
        const btRigidBody& figure;
        const btCollisionObject& thing;
    };
    const btSphereShape ball(0.8f * radius);
    const btTransform from(btQuaternion::getIdentity(), figure.getCenterOfMassPosition());
    const btTransform to(btQuaternion::getIdentity(), from.getOrigin() + by);
    Probe probe(figure, thing);
    world.convexSweepTest(&ball, from, to, probe);
    return !probe.hasHit();
}

bool IsRound(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == CAPSULE_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
           type == CYLINDER_SHAPE_PROXYTYPE;
}

/// An upright figure pushed almost straight at something narrow, such as a post, the end of a fence or a
/// corner, or at something round such as a bush, steps round it as a walker would, instead of standing
/// against it: on the nearer side, unless something else stands there and the other side is open. What is too
/// wide to step round, it still stops at. Works on the velocity that the figure brings into the step.
void SidestepNarrowThings(const btCollisionWorld& world, btPersistentManifold& manifold) {
    // The cosine of 15°, the widest angle between the push and the way back out of the thing.
    constexpr float kHeadOn = 0.966f;
    // Metres to the side, beyond the figure's radius: round a corner, and round something round, which has no
    // face to stop at.
    constexpr float kLongestStep = 0.45f;
    constexpr float kLongestStepRound = 1.0f;
    constexpr float kShare = 0.75f;  // Of the push, that goes sideways.
    const bool figureFirst = !manifold.getBody0()->isStaticObject();
    // The manifold hands its bodies out as constant, but they are the world's to change.
    auto* figure = btRigidBody::upcast(
        const_cast<btCollisionObject*>(figureFirst ? manifold.getBody0() : manifold.getBody1()));
    const btCollisionObject& thing = *(figureFirst ? manifold.getBody1() : manifold.getBody0());
    if (!figure || !figure->getAngularFactor().isZero() || !thing.isStaticObject()) return;
    if (!thing.getCollisionShape()->isConvex() || ColliderOf(thing, 0)->Layer() == kGroundLayer) return;
    const btVector3 velocity = figure->getLinearVelocity();
    const btVector3 push(velocity.x(), 0, velocity.z());
    if (push.length2() < 1e-4f) return;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > 0.01f) continue;
        // Out of the thing, towards the figure.
        btVector3 back = figureFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        back.setY(0);
        if (back.length2() < 1e-4f || -back.normalized().dot(push.normalized()) < kHeadOn) continue;
        const btVector3 side = btVector3(0, 1, 0).cross(push).normalized();
        const auto [low, high] = Reach(thing, side);
        btVector3 lowest, highest;
        figure->getCollisionShape()->getAabb(btTransform::getIdentity(), lowest, highest);
        const float radius = (highest.x() - lowest.x()) / 2;
        const float longest =
            radius + (IsRound(*thing.getCollisionShape()) ? kLongestStepRound : kLongestStep);
        // How far the figure has to go to either side to pass.
        const float here = figure->getCenterOfMassPosition().dot(side);
        const float right = high + radius - here;
        const float left = here - (low - radius);
        const auto open = [&](float way, float metres) {
            return metres <= longest && HasRoom(world, *figure, thing, side * (way * metres), radius);
        };
        const float nearer = right < left ? 1.0f : -1.0f;
        float way = 0;
        if (open(nearer, std::min(left, right))) {
            way = nearer;
        } else if (open(-nearer, std::max(left, right))) {
            way = -nearer;
        }
        if (way != 0) figure->setLinearVelocity(velocity + side * (way * kShare * push.length()));
        return;
    }
}

}  // namespace

/// A body collides as a whole with whatever one of its parts meets.
class Dynamics::Filter final : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto* body = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* other = static_cast<const btCollisionObject*>(second->m_clientObject);
        if (body->isStaticObject()) std::swap(body, other);
        return !body->isStaticObject() && std::ranges::any_of(PartsOf(*body), [&](const ColliderProxy* part) {
            return Meets(*part, *other);
        });
    }
};

/// Leaves out Bullet's walks over all immovables; `Place` is told of those that move.
class Dynamics::World final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void saveKinematicState(btScalar) override {}

    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isActive() && !PartsOf(*body).empty()) updateSingleAabb(body);
        }
    }

    void solveConstraints(btContactSolverInfo& info) override {
        for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(i);
            SmoothSeams(manifold);
            EaseOutSideways(manifold);
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
};

/// What the world works with, and does not own.
struct Dynamics::Stages {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Filter filter;
};

Dynamics::Dynamics()
    : stages(std::make_unique<Stages>()),
      world(std::make_unique<World>(&stages->dispatcher, &stages->broadphase, &stages->solver,
                                    &stages->configuration)) {
    // By default small pieces keep their contacts within so thin a skin that they jitter into the ground.
    stages->dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    world->getPairCache()->setOverlapFilterCallback(&stages->filter);
    world->getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Bodies are eased out of any overlap without gaining speed, so a figure at a wall does not bounce.
    world->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

Dynamics::~Dynamics() = default;

void Dynamics::Add(btRigidBody& body) {
    world->addRigidBody(&body);
}

void Dynamics::Place(btCollisionObject& immovable) {
    if (immovable.getBroadphaseHandle()) return world->updateSingleAabb(&immovable);
    // Bullet multiplies these by the body's, which so decides alone.
    immovable.setFriction(1);
    immovable.setRestitution(1);
    immovable.setActivationState(ISLAND_SLEEPING);
    world->addCollisionObject(&immovable, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
}

void Dynamics::Remove(btCollisionObject& object) {
    if (object.getBroadphaseHandle()) world->removeCollisionObject(&object);
}

void Dynamics::Step(float seconds) {
    // The contacts are those of the last step.
    for (int i = 0; i < stages->dispatcher.getNumManifolds(); ++i)
        SidestepNarrowThings(*world, *stages->dispatcher.getManifoldByIndexInternal(i));
    world->stepSimulation(seconds, 0);
}

std::vector<Dynamics::Touch> Dynamics::Touches() const {
    std::vector<Touch> touches;
    for (int i = 0; i < stages->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *stages->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            touches.push_back({ColliderOf(*manifold.getBody0(), point.m_index0),
                               ColliderOf(*manifold.getBody1(), point.m_index1),
                               point.getDistance() <= 0 || point.getAppliedImpulse() > 0});
        }
    }
    return touches;
}

}  // namespace engine
