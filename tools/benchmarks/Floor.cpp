#include <deque>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/TileBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "staging/Staging.h"

/// What moving that many figures over the large island costs with the two libraries alone: the yardstick for
/// Frame/Servants. The game only lends its ground.
namespace {

using engine::TileBuilder;
using engine::Vec3;

constexpr float kRadius = 0.4f;

std::vector<engine::Footprint> Footprints() {
    std::vector<engine::Footprint> footprints;
    for (const int layer : {engine::kGroundLayer, engine::kObstacleLayer, engine::kShoreLayer}) {
        for (const engine::Collider* collider : engine::Physics::CollidersOn({1u << layer})) {
            if (collider->IsTrigger()) continue;
            footprints.emplace_back().walkable = layer == engine::kGroundLayer;
            collider->AppendFootprint(footprints.back().triangles);
        }
    }
    return footprints;
}

class BareCrowd {
public:
    BareCrowd(const std::vector<engine::Footprint>& footprints, int count) {
        const dtNavMeshParams layout{{TileBuilder::kOrigin.x, TileBuilder::kOrigin.y, TileBuilder::kOrigin.z},
                                     TileBuilder::kTileSize,
                                     TileBuilder::kTileSize,
                                     1024,
                                     1024};
        mesh.init(&layout);
        std::vector<const engine::Footprint*> all;
        all.reserve(footprints.size());
        for (const auto& footprint : footprints) all.push_back(&footprint);
        const auto tileOf = [](float place) {
            return static_cast<int>((place - TileBuilder::kOrigin.x) / TileBuilder::kTileSize);
        };
        for (int x = tileOf(-40); x <= tileOf(65); ++x) {
            for (int z = tileOf(-40); z <= tileOf(65); ++z) {
                auto& tile = tiles.emplace_back(TileBuilder(0.5f).Build(x, z, all));
                if (!tile.empty()) mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr);
            }
        }

        crowd.init(count, kRadius, &mesh);
        const dtCrowdAgentParams agent{
            kRadius,     1.7f,
            20,          3.2f,
            8 * kRadius, 30 * kRadius,
            1,           DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION};
        for (int i = 0; i < count; ++i) {
            const Vec3 start = AnyPlace();
            crowd.addAgent(&start.x, &agent);
            SendOff(i);
        }
    }

    /// Every figure gets a new errand about every ten seconds, as a servant does.
    void Step() {
        for (int i = frame++ % 600; i < crowd.getAgentCount(); i += 600) SendOff(i);
        crowd.update(staging::kFrame, nullptr);
    }

    const float* Position(int agent) { return crowd.getAgent(agent)->npos; }

private:
    Vec3 AnyPlace() {
        const engine::Vec2 offset = random.InsideUnitCircle() * 24.0f;
        return engine::NavigationSurface::Find()->NearestPoint({offset.x, 0, offset.y}).value();
    }

    void SendOff(int agent) {
        Vec3 goal = AnyPlace();
        dtPolyRef polygon = 0;
        crowd.getNavMeshQuery()->findNearestPoly(&goal.x, crowd.getQueryHalfExtents(), crowd.getFilter(0),
                                                 &polygon, nullptr);
        crowd.requestMoveTarget(agent, polygon, &goal.x);
    }

    std::deque<std::vector<unsigned char>> tiles;
    dtNavMesh mesh;
    dtCrowd crowd;
    engine::Random random{1};
    int frame = 0;
};

class BareBodies {
public:
    BareBodies(const std::vector<engine::Footprint>& footprints, int count) {
        const auto vector = [](Vec3 v) { return btVector3(v.x, v.y, v.z); };
        for (const auto& [triangles, walkable] : footprints) {
            for (std::size_t i = 0; walkable && i + 2 < triangles.size(); i += 3) {
                groundMesh.addTriangle(vector(triangles[i]), vector(triangles[i + 1]),
                                       vector(triangles[i + 2]));
            }
        }
        world.addRigidBody(&bodies.emplace_back(0.0f, nullptr, &ground.emplace(&groundMesh, true)));
        for (int i = 0; i < count; ++i) {
            btRigidBody& body = bodies.emplace_back(0.0f, nullptr, &capsule);
            body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(&body);
        }
    }
    BareBodies(const BareBodies&) = delete;
    BareBodies& operator=(const BareBodies&) = delete;
    ~BareBodies() {
        for (btRigidBody& body : bodies) world.removeRigidBody(&body);
    }

    void Step(BareCrowd& crowd) {
        for (std::size_t i = 1; i < bodies.size(); ++i) {
            const float* at = crowd.Position(static_cast<int>(i - 1));
            bodies[i].getWorldTransform().setOrigin({at[0], 0.85f, at[2]});
        }
        world.stepSimulation(staging::kFrame, 1, engine::Clock::kPhysicsStep);
    }

private:
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btTriangleMesh groundMesh;
    std::optional<btBvhTriangleMeshShape> ground;
    btCapsuleShape capsule{kRadius, 0.9f};
    std::deque<btRigidBody> bodies;
};

void Floor(benchmark::State& state) {
    const staging::GameRuntime game;
    staging::SettleLargeIsland(0);
    const std::vector<engine::Footprint> footprints = Footprints();
    BareCrowd crowd(footprints, static_cast<int>(state.range(0)));
    BareBodies bodies(footprints, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] const auto iteration : state) {
        crowd.Step();
        bodies.Step(crowd);
    }
}
BENCHMARK(Floor)->Arg(50)->Arg(200)->Arg(800)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
