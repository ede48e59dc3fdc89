/*
 * Gathers the fixed colliders of the ground and obstacle layers, hands them to a `NavigationMesh`
 * and answers questions about points and paths from it. The mesh lives from `OnEnable` to
 * `OnDisable`; outside that time the queries find nothing and `Rebuild` does nothing. `Crowd`
 * holds the surface in use, which is how `Find` gets it. Answers are remembered, so whatever
 * changes or replaces the mesh has to call `Forget`.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/data/Schema.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// Agents step onto ground that is this near to y = 0, and over obstacles that are no higher.
constexpr float kStepHeight = 0.3f;
constexpr float kHeadroom = 1.8f;

// Bodies that are not kinematic are left out, as the simulation moves them about.
bool IsFixed(const Collider& collider) {
    if (collider.IsTrigger()) return false;
    const Rigidbody* body = collider.AttachedBody();
    return !body || body->IsKinematic();
}

}  // namespace

void NavigationSurface::Describe(Schema<NavigationSurface>& schema) {
    schema.Field("ground", &NavigationSurface::ground);
    schema.Field("obstacles", &NavigationSurface::obstacles);
    schema.Field("agentRadius", &NavigationSurface::agentRadius);
    schema.Method("RebuildScene", &NavigationSurface::RebuildScene);
}

NavigationSurface::NavigationSurface()
    : ground{1u << kGroundLayer}, obstacles{1u << kObstacleLayer | 1u << kShoreLayer} {}

NavigationSurface::~NavigationSurface() = default;

NavigationSurface* NavigationSurface::Find() {
    return Slot<Crowd>().Surface();
}

void NavigationSurface::RebuildScene() {
    if (NavigationSurface* surface = Find()) surface->Rebuild();
}

void NavigationSurface::OnEnable() {
    // Questions asked without a mesh were remembered as empty answers, which must not outlive this
    // point.
    Forget();
    // The radius is read only here, so a change to it takes effect at the next enabling. The mesh
    // has no tiles until `Rebuild` runs.
    mesh = std::make_unique<NavigationMesh>(agentRadius);
    Slot<Crowd>().SetSurface(this);
}

void NavigationSurface::OnDisable() {
    // Another surface may have registered since, and must stay registered.
    if (Find() == this) Slot<Crowd>().SetSurface(nullptr);
    mesh.reset();
    Forget();
}

void NavigationSurface::Rebuild() {
    if (!mesh) return;
    std::vector<NavigationMesh::Source> sources;
    for (Collider* collider : Physics::CollidersOn({ground.bits | obstacles.bits})) {
        if (!IsFixed(*collider)) continue;
        const auto [min, max] = collider->WorldBounds();
        const bool walkable = ground.Contains(collider->Object().Layer());
        // Ground must cross the band from -0.3 to 0.3, an obstacle that from 0.3 to 1.8. A crate
        // from 0 to 0.25 is stepped over, and a beam whose underside is at 2 is walked under. A
        // layer in both masks counts as ground.
        if (walkable ? min.y < kStepHeight && max.y > -kStepHeight
                     : min.y < kHeadroom && max.y > kStepHeight) {
            sources.push_back({collider, min, max, collider->Object().Rotation(), walkable});
        }
    }
    if (!mesh->Update(sources)) return;
    Forget();
    Slot<Crowd>().NoteRebuild();
}

int NavigationSurface::TilesBuilt() const {
    return mesh ? mesh->TilesBuilt() : 0;
}

std::optional<Vec3> NavigationSurface::NearestPoint(Vec3 point) const {
    const auto spot = mesh ? mesh->Nearest(point) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> NavigationSurface::NearestReachablePoint(Vec3 from, Vec3 target) const {
    return Remembered(reachable, from, target,
                      [&](Asked& asked) {
                          const auto start = mesh ? mesh->Nearest(from) : std::nullopt;
                          if (start) asked.reachable = mesh->NearestReachable(*start, target).point;
                      })
        .reachable;
}

std::vector<Vec3> NavigationSurface::FindPath(Vec3 from, Vec3 target) const {
    return Remembered(paths, from, target,
                      [&](Asked& asked) {
                          const auto start = mesh ? mesh->Nearest(from) : std::nullopt;
                          if (start)
                              asked.path = mesh->Corners(start->point, mesh->FindCorridor(*start, target));
                      })
        .path;
}

// An entry holds only the answer its own caller filled in, so the two queries need separate lists:
// in a shared one, `FindPath` could meet an entry with no path. The oldest entry goes first, even
// if it was just used. The reference lasts only until the list next changes, so callers copy from
// it.
template <class Answer>
const NavigationSurface::Asked& NavigationSurface::Remembered(std::vector<Asked>& answers, Vec3 from,
                                                              Vec3 target, Answer answer) const {
    // A few dozen: more than guidance asks in a frame, and few enough to look through.
    constexpr std::size_t kKept = 48;
    for (const Asked& asked : answers) {
        if (asked.from == from && asked.target == target) return asked;
    }
    Asked asked{from, target, std::nullopt, {}};
    answer(asked);
    if (answers.size() >= kKept) answers.erase(answers.begin());
    return answers.emplace_back(std::move(asked));
}

void NavigationSurface::Forget() const {
    reachable.clear();
    paths.clear();
}

}  // namespace engine
