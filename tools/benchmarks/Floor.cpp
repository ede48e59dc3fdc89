/*
 * Rebuilds the island's ground as a plain Detour mesh and a plain Bullet world, then times one
 * step of both for each iteration. The footprints are gathered once from the settled game and feed
 * both classes. The crowd moves first, and the bodies then read its positions, figure i being
 * agent i and sensor i alike. The game's runtime must outlive the loop, since new goals are still
 * looked up on its navigation surface.
 */
#include <deque>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/navigation/CrowdSettings.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/TileBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "staging/Staging.h"

/// What moving that many figures over the large island costs with the two libraries alone: the yardstick for
/// Frame/Servants. The game only lends its ground and the volumes that its servants look for; the crowd has
/// the game's settings, and each figure feels for those volumes as often as a servant's sensor does.
namespace {

using engine::TileBuilder;
using engine::Vec3;
namespace settings = engine::crowd;

// A servant's, as the templates give them.
constexpr float kRadius = 0.4f;
constexpr float kSpeed = 3.2f;
constexpr float kAcceleration = 20;
constexpr float kReach = 1;         ///< Of its sensor, in metres.
constexpr int kFramesPerFeel = 12;  ///< Its sensor's pulse, at 60 frames a second.
constexpr int kInteractableLayer = 9;

// Each solid collider becomes a footprint of its own, because `walkable` holds for a whole
// footprint. Only the ground layer is walkable; obstacles and shore are handed on too, so that the
// tile builder knows of them.
std::vector<engine::Footprint> Footprints() {
    std::vector<engine::Footprint> footprints;
    for (const int layer : {engine::kGroundLayer, engine::kObstacleLayer, engine::kShoreLayer}) {
        for (const engine::Collider* collider : engine::Physics::CollidersOn({1u << layer})) {
            // Triggers mark places and block nobody.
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
        // Room for 1024 tiles of 1024 polygons each. Detour packs both indices into one reference:
        // at 32 bits they take 10 each and leave 12 for the salt, of which it demands at least 10,
        // so these limits have little room to grow.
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
                // The mesh does not copy a tile's bytes, and the flag 0 below leaves their
                // ownership here. They must stay put while the mesh lives: a deque does not move
                // its elements as it grows.
                auto& tile = tiles.emplace_back(TileBuilder(0.5f).Build(x, z, all));
                // A tile with nothing to walk on comes back empty and is not added.
                if (!tile.empty()) mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr);
            }
        }

        crowd.init(count, settings::kLargestRadius, &mesh);
        const dtObstacleAvoidanceParams avoidance = settings::AvoidanceParams();
        crowd.setObstacleAvoidanceParams(0, &avoidance);
        // Zeroed first, which also selects avoidance slot 0, set just above, and query filter 0,
        // the one that SendOff searches with.
        dtCrowdAgentParams agent{};
        agent.radius = kRadius;
        agent.height = settings::kHeight;
        agent.maxAcceleration = kAcceleration;
        agent.maxSpeed = kSpeed;
        agent.collisionQueryRange = settings::kCollisionRangeInRadii * kRadius;
        agent.pathOptimizationRange = settings::kPathOptimisationRangeInRadii * kRadius;
        agent.separationWeight = settings::kSeparationWeight;
        agent.updateFlags = settings::kUpdateFlags;
        for (int i = 0; i < count; ++i) {
            const Vec3 start = AnyPlace();
            // Detour reads three floats from the address of x. It gives each new agent the first
            // free slot, so the i-th one added has index i, as SendOff and Position expect.
            crowd.addAgent(&start.x, &agent);
            SendOff(i);
        }
    }

    /// Every figure gets a new errand about every ten seconds, as a servant does.
    void Step() {
        // The figures take turns over 600 frames, so that no frame has to plan for all of them. Of
        // 800, frame 0 sends off numbers 0 and 600, and frame 200 only number 200.
        for (int i = frame++ % 600; i < crowd.getAgentCount(); i += 600) SendOff(i);
        crowd.update(staging::kFrame, nullptr);
    }

    const float* Position(int agent) { return crowd.getAgent(agent)->npos; }

private:
    Vec3 AnyPlace() {
        // A point within 24 metres of the origin, moved to the nearest walkable one. If there is
        // none, value() throws.
        const engine::Vec2 offset = random.InsideUnitCircle() * 24.0f;
        return engine::NavigationSurface::Find()->NearestPoint({offset.x, 0, offset.y}).value();
    }

    void SendOff(int agent) {
        Vec3 goal = AnyPlace();
        // Stays 0 if the mesh has no polygon near the goal. Detour then refuses the request, and
        // the figure keeps the errand it had.
        dtPolyRef polygon = 0;
        crowd.getNavMeshQuery()->findNearestPoly(&goal.x, crowd.getQueryHalfExtents(), crowd.getFilter(0),
                                                 &polygon, nullptr);
        crowd.requestMoveTarget(agent, polygon, &goal.x);
    }

    // The order of these three matters: members are destroyed in reverse, so the crowd goes before
    // the mesh that it points to, and the mesh before the bytes that it reads.
    std::deque<std::vector<unsigned char>> tiles;
    dtNavMesh mesh;
    dtCrowd crowd;
    // A fixed seed gives each run the same starts and goals, so that timings can be compared.
    engine::Random random{1};
    int frame = 0;
};

/// A sphere of a sensor's reach for each figure, and the volumes that servants look for.
class BareBodies {
public:
    BareBodies(const std::vector<engine::Footprint>& footprints, int count) {
        const auto vector = [](Vec3 v) { return btVector3(v.x, v.y, v.z); };
        for (const auto& [triangles, walkable] : footprints) {
            // Three corners make a triangle, and an incomplete rest is dropped: seven corners give
            // two triangles. Footprints that are not walkable add none.
            for (std::size_t i = 0; walkable && i + 2 < triangles.size(); i += 3) {
                groundMesh.addTriangle(vector(triangles[i]), vector(triangles[i + 1]),
                                       vector(triangles[i + 2]));
            }
        }
        // The shape builds its tree as it is made, so all triangles must be in the mesh by now.
        // The mask 0 keeps the ground out of every contact test; it only takes its place in the
        // broadphase.
        world.addCollisionObject(&Add(&ground.emplace(&groundMesh, true), {}), kGround, 0);
        for (const engine::Collider* collider : engine::Physics::CollidersOn({1u << kInteractableLayer})) {
            const auto [min, max] = collider->WorldBounds();
            // Bullet wants half extents: a volume from x = 2 to 6 becomes a box of half width 2
            // around x = 4.
            btCollisionShape& shape =
                *shapes.emplace_back(std::make_unique<btBoxShape>(vector((max - min) / 2.0f)));
            world.addCollisionObject(&Add(&shape, vector((min + max) / 2.0f)), kVolumes, kSensors);
        }
        // A sensor is no body in the world: it only asks the world what lies in its sphere.
        for (int i = 0; i < count; ++i) {
            btCollisionObject& sensor = sensors.emplace_back();
            sensor.setCollisionShape(&reach);
            sensor.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
    }
    // The world holds pointers to this object's own members, which a copy would share.
    BareBodies(const BareBodies&) = delete;
    BareBodies& operator=(const BareBodies&) = delete;
    ~BareBodies() {
        // The objects are declared after the world and so die before it. Taken out here, they
        // leave it no dangling pointers for its own destructor to follow.
        for (btCollisionObject& object : objects) world.removeCollisionObject(&object);
    }

    /// A sensor is where its figure is when it pulses, as the game's are: none follows its figure between.
    void Step(BareCrowd& crowd) {
        Felt felt;
        // A twelfth of the sensors pulses in each frame, so each does so every 0.2 seconds. Of 50,
        // frame 0 asks for numbers 0, 12, 24, 36 and 48, and frame 11 for 11, 23, 35 and 47.
        for (std::size_t i = frame++ % kFramesPerFeel; i < sensors.size(); i += kFramesPerFeel) {
            const float* at = crowd.Position(static_cast<int>(i));
            // Only x and z follow the figure; the sphere's centre stays half a metre up.
            sensors[i].getWorldTransform().setOrigin({at[0], 0.5f, at[2]});
            world.contactTest(&sensors[i], felt);
        }
        benchmark::DoNotOptimize(felt.count);
    }

private:
    static constexpr int kGround = 1;
    static constexpr int kVolumes = 2;
    static constexpr int kSensors = 4;

    struct Felt final : btCollisionWorld::ContactResultCallback {
        Felt() {
            // A pair is tested only if each side's mask holds the other's group. Volumes are added
            // with the mirror image of these two values, so a change to one needs the same in the
            // other.
            m_collisionFilterGroup = kSensors;
            m_collisionFilterMask = kVolumes;
        }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Called for each contact point, so this counts points, not volumes.
            ++count;
            return 0;
        }
        int count = 0;
    };

    btCollisionObject& Add(btCollisionShape* shape, btVector3 at) {
        // The world keeps the address of each object, so the container must not move them as it
        // grows; a vector would.
        btCollisionObject& object = objects.emplace_back();
        object.setCollisionShape(shape);
        object.getWorldTransform().setOrigin(at);
        return object;
    }

    // The world is built from the three members before it and uses them until it is destroyed, so
    // they must stay declared ahead of it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btTriangleMesh groundMesh;
    std::optional<btBvhTriangleMeshShape> ground;
    btSphereShape reach{kReach};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::deque<btCollisionObject> objects;
    std::deque<btCollisionObject> sensors;
    int frame = 0;
};

void Floor(benchmark::State& state) {
    const staging::GameRuntime game;
    // No servants of the game's own: the figures of the bare crowd are the only ones measured.
    staging::SettleLargeIsland(0);
    const std::vector<engine::Footprint> footprints = Footprints();
    BareCrowd crowd(footprints, static_cast<int>(state.range(0)));
    BareBodies bodies(footprints, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] const auto iteration : state) {
        crowd.Step();
        bodies.Step(crowd);
    }
}
// 1800 frames are 30 seconds of play, so each figure gets about three new errands.
BENCHMARK(Floor)->Arg(50)->Arg(200)->Arg(800)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
