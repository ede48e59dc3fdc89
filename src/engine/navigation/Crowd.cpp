#include "engine/navigation/Crowd.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/navigation/CrowdSettings.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/reactive/Roster.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr int kSmallestCrowd = 64;

static_assert(crowd::kUpdateFlags == (DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                      DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO));

dtObstacleAvoidanceParams AvoidanceParams() {
    constexpr crowd::Avoidance kChosen = crowd::kAvoidance;
    dtObstacleAvoidanceParams params{};
    params.velBias = kChosen.velocityBias;
    params.weightDesVel = kChosen.desiredVelocityWeight;
    params.weightCurVel = kChosen.currentVelocityWeight;
    params.weightSide = kChosen.sideWeight;
    params.weightToi = kChosen.impactTimeWeight;
    params.horizTime = kChosen.horizon;
    params.gridSize = 33;  // Unused by the adaptive sampling.
    params.adaptiveDivs = kChosen.divisions;
    params.adaptiveRings = kChosen.rings;
    params.adaptiveDepth = kChosen.depth;
    return params;
}

/// One who stands and makes way keeps only this share of its radius for so many seconds, so that none comes
/// nearer to it than half their combined radius.
constexpr float kGivenRadius = 0.55f;
constexpr float kMakingWay = 2;
/// Walkers keep this share of their combined radius from one that slips through them.
constexpr float kSlipRoom = 0.8f;

/// Held in place: Detour moves no agent that is not walking, but others still see it.
void HoldStill(dtCrowdAgent& member, Vec3 at, Vec3 velocity) {
    member.state = DT_CROWDAGENT_STATE_INVALID;
    dtVcopy(member.npos, &at.x);
    dtVcopy(member.vel, &velocity.x);
    dtVcopy(member.dvel, &velocity.x);
    dtVcopy(member.nvel, &velocity.x);
}

}  // namespace

/// The members of one frame in square cells, for finding those near one.
struct Crowd::Grid {
    /// Metres: the most that two agents' radii come to.
    static constexpr float kCell = 1.5f;

    static glm::ivec2 CellOf(const float* at) { return Crowd::CellOf({at[0], at[1], at[2]}); }
    std::size_t BucketOf(glm::ivec2 cell) const {
        return (static_cast<unsigned>(cell.x) * 73856093u ^ static_cast<unsigned>(cell.y) * 19349663u) &
               (buckets.size() - 1);
    }

    void Sort(dtCrowd& detour) {
        members.clear();
        for (int i = 0; i < detour.getAgentCount(); ++i) {
            if (dtCrowdAgent* member = detour.getEditableAgent(i); member->active) members.push_back(member);
        }
        buckets.assign(std::bit_ceil(4 * members.size() + 1), -1);
        cells.clear();
        next.assign(members.size(), -1);
        for (std::size_t i = 0; i < members.size(); ++i) {
            cells.push_back(CellOf(members[i]->npos));
            next[i] = std::exchange(buckets[BucketOf(cells[i])], static_cast<int>(i));
        }
    }

    /// Whether `found` holds for any member in the cells up to `reach` away from the point's.
    template <class Found>
    bool Any(const float* at, int reach, Found found) const {
        const glm::ivec2 centre = CellOf(at);
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dz = -reach; dz <= reach; ++dz) {
                const glm::ivec2 cell = centre + glm::ivec2(dx, dz);
                for (int i = buckets[BucketOf(cell)]; i >= 0; i = next[i]) {
                    if (cells[i] == cell && found(*members[i])) return true;
                }
            }
        }
        return false;
    }

    std::vector<dtCrowdAgent*> members;
    std::vector<glm::ivec2> cells;
    std::vector<int> buckets;
    std::vector<int> next;  ///< In the same bucket.
};

glm::ivec2 Crowd::CellOf(Vec3 point) {
    constexpr int kOutermost = 1'000'000;
    return glm::clamp(
        glm::ivec2(Truncate(std::floor(point.x / Grid::kCell)), Truncate(std::floor(point.z / Grid::kCell))),
        -kOutermost, kOutermost);
}

Crowd::Crowd() : grid(std::make_unique<Grid>()) {
    Runtime::Current().Attach(Phase::Navigation, [this] { Update(); });
}

Crowd::~Crowd() = default;

NavigationMesh* Crowd::Mesh() const {
    return surface ? surface->mesh.get() : nullptr;
}

void Crowd::SetSurface(NavigationSurface* newSurface) {
    surface = newSurface;
    detour.reset();
    capacity = 0;
    for (NavigationAgent* agent : agents) agent->Forget();
    for (NavigationObstacle* obstacle : Roster<NavigationObstacle>::Members()) obstacle->slot = -1;
}

void Crowd::Leave(NavigationAgent& agent) {
    std::erase(agents, &agent);
    Remove(std::exchange(agent.slot, -1));
}

void Crowd::Leave(NavigationObstacle& obstacle) {
    Remove(std::exchange(obstacle.slot, -1));
}

int Crowd::Add(const float* point, float radius) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = crowd::kHeight;
    params.collisionQueryRange = crowd::kCollisionRangeInRadii * radius;
    params.pathOptimizationRange = crowd::kPathOptimisationRangeInRadii * radius;
    params.separationWeight = crowd::kSeparationWeight;
    params.updateFlags = crowd::kUpdateFlags;
    const int slot = detour ? detour->addAgent(point, &params) : -1;
    if (slot >= 0) radii[slot] = radius;
    return slot;
}

void Crowd::Remove(int slot) {
    if (!detour || slot < 0) return;
    detour->removeAgent(slot);
    makingWay[slot] = 0;
    slipping[slot] = false;
}

void Crowd::Renew(int size) {
    capacity = std::max(kSmallestCrowd, static_cast<int>(std::bit_ceil(static_cast<unsigned>(size))));
    detour = std::make_unique<dtCrowd>();
    if (!detour->init(capacity, crowd::kLargestRadius, Mesh()->Polygons()))
        throw Error("the crowd could not be set up for {} agents", capacity);
    makingWay.assign(capacity, 0);
    slipping.assign(capacity, false);
    radii.assign(capacity, 0);
    const dtObstacleAvoidanceParams avoidance = AvoidanceParams();
    detour->setObstacleAvoidanceParams(0, &avoidance);
    for (NavigationAgent* agent : agents) agent->Forget();
    for (NavigationObstacle* obstacle : Roster<NavigationObstacle>::Members()) obstacle->slot = -1;
}

void Crowd::Update() {
    const float seconds = Clock::DeltaTime();
    if (!surface || seconds <= 0) return;
    const NavigationMesh& mesh = *Mesh();
    const std::vector<NavigationObstacle*> obstacles = Roster<NavigationObstacle>::Members();
    if (const int needed = static_cast<int>(agents.size() + obstacles.size()); !detour || needed > capacity) {
        Renew(needed);
    }
    for (float& left : makingWay) left = std::max(left - seconds, 0.0f);
    grid->Sort(*detour);
    const bool rebuiltNow = std::exchange(rebuilt, false);
    for (NavigationAgent* agent : agents) agent->Prepare(*this, mesh, rebuiltNow);
    HoldFigures(mesh, rebuiltNow, seconds);
    detour->update(seconds, nullptr);
    PartStanding();
    KeepApart();
    for (NavigationAgent* agent : agents) agent->Follow(*this, seconds);
}

void Crowd::PartStanding() {
    // Agents put down inside others step apart before their first errand. Those that arrive make sure of
    // their room, walkers are kept apart, and a figure steps aside when it stops.
    for (NavigationAgent* agent : agents) {
        if (agent->slot < 0 || !agent->fresh) continue;
        dtCrowdAgent& member = *detour->getEditableAgent(agent->slot);
        Vec3 push;
        for (NavigationAgent* other : agents) {
            if (other == agent || other->slot < 0 || other->walking || other->slipping) continue;
            const dtCrowdAgent& them = *detour->getAgent(other->slot);
            const Vec3 offset(member.npos[0] - them.npos[0], 0, member.npos[2] - them.npos[2]);
            const float room = kStandingRoom * (agent->radius + other->radius);
            if (LengthSquared(offset) >= room * room) continue;
            const Vec3 away = offset == Vec3() ? (agent < other ? kRight : -kRight) : Normalized(offset);
            push += away * ((room - glm::length(offset)) / (other->fresh ? 2.0f : 1.0f));
        }
        if (push == Vec3()) continue;
        NavigationMesh& mesh = *Mesh();
        const Vec3 target = Vec3(member.npos[0], 0, member.npos[2]) + push;
        member.corridor.movePosition(&target.x, mesh.Query(), mesh.Filter());
        dtVcopy(member.npos, member.corridor.getPos());
        agent->Show(Flat(Vec3(member.npos[0], member.npos[1], member.npos[2])));
    }
}

void Crowd::KeepApart() {
    // Detour resolves overlaps against six neighbours in four rounds, and under the press of a throng that
    // leaves agents deep inside one another. This finishes the job against everyone near.
    constexpr int kRounds = 4;
    grid->Sort(*detour);
    const dtCrowdAgent* first = detour->getAgent(0);
    NavigationMesh& mesh = *Mesh();
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (dtCrowdAgent* member : grid->members) {
            if (member->state != DT_CROWDAGENT_STATE_WALKING) continue;
            float push[3] = {0, 0, 0};
            grid->Any(member->npos, 1, [&](const dtCrowdAgent& other) {
                if (&other == member) return false;
                float offset[3];
                dtVsub(offset, member->npos, other.npos);
                offset[1] = 0;
                // One that slips through is kept off as one who stands, with less room.
                const float room = slipping[&other - first]
                                       ? kSlipRoom * (radii[member - first] + radii[&other - first])
                                       : member->params.radius + other.params.radius;
                const float apart = dtVlen(offset);
                if (apart >= room) return false;
                if (apart < 1e-4f) {
                    // On the very same spot: they part in a direction particular to the pair.
                    const float turn = member < &other ? 1.0f : -1.0f;
                    dtVset(offset, turn, 0, 0.5f * turn);
                    dtVnormalize(offset);
                } else {
                    dtVscale(offset, offset, 1 / apart);
                }
                const float share = other.state == DT_CROWDAGENT_STATE_WALKING ? 0.5f : 1.0f;
                dtVmad(push, push, offset, (room - apart) * share);
                return false;
            });
            if (dtVlenSqr(push) < 1e-8f) continue;
            float target[3];
            dtVadd(target, member->npos, push);
            member->corridor.movePosition(target, mesh.Query(), mesh.Filter());
            dtVcopy(member->npos, member->corridor.getPos());
            moved = true;
        }
        if (!moved) break;
    }
}

const std::vector<int>& Crowd::Near(Vec3 point) const {
    near.clear();
    const dtCrowdAgent* first = detour->getAgent(0);
    grid->Any(&point.x, 1, [&](const dtCrowdAgent& member) {
        near.push_back(static_cast<int>(&member - first));
        return false;
    });
    return near;
}

void Crowd::MakeWay(int slot) {
    if (slot >= 0 && slot < capacity) makingWay[slot] = kMakingWay;
}

void Crowd::Fit(int slot, float radius) {
    radii[slot] = radius;
    const float fitted = makingWay[slot] > 0 ? kGivenRadius * radius : radius;
    if (detour->getAgent(slot)->params.radius == fitted) return;
    dtCrowdAgentParams params = detour->getAgent(slot)->params;
    params.radius = fitted;
    detour->updateAgentParameters(slot, &params);
}

float Crowd::FigureRadius(NavigationObstacle& obstacle, const NavigationMesh& mesh, bool rebuilt) {
    // A figure leaves room for an agent to pass between it and an edge, as someone would step aside.
    constexpr float kGap = 0.45f;
    constexpr float kRefit = 0.25f;  // Metres that it moves before its room is measured again.
    constexpr float kThinnest = 0.05f;
    const Vec3 at = Flat(obstacle.Object().Position());
    if (!rebuilt && obstacle.fittedAt && glm::distance(*obstacle.fittedAt, at) < kRefit)
        return obstacle.fitted;
    obstacle.fittedAt = at;
    obstacle.fitted =
        std::clamp(mesh.RoomAround(at, obstacle.radius + kGap) - kGap, kThinnest, obstacle.radius);
    return obstacle.fitted;
}

Vec3 Crowd::Settle(const NavigationMesh& mesh, GameObject& figure, float radius) const {
    // An agent that has just stopped, where the behaviour that drives it decided, steps out of anyone who
    // stands there already.
    const Vec3 at = Flat(figure.Position());
    Vec3 push;
    for (const int i : Near(at)) {
        const dtCrowdAgent& other = *detour->getAgent(i);
        if (!other.active || other.state == DT_CROWDAGENT_STATE_WALKING || slipping[i]) continue;
        const Vec3 offset = at - Vec3(other.npos[0], 0, other.npos[2]);
        const float room = kStandingRoom * (radius + radii[i]);
        if (LengthSquared(offset) >= room * room) continue;
        push += (offset == Vec3() ? kRight : Normalized(offset)) * (room - glm::length(offset));
    }
    if (push == Vec3()) return at;
    const auto spot = mesh.Nearest(at + push);
    if (!spot) return at;
    figure.SetPosition(spot->point);
    return spot->point;
}

void Crowd::HoldFigures(const NavigationMesh& mesh, bool rebuiltNow, float seconds) {
    std::vector<const GameObject*> held;
    for (NavigationObstacle* obstacle : Roster<NavigationObstacle>::Members()) {
        // One for each figure.
        if ((obstacle->agent && obstacle->agent->IsActiveAndEnabled()) ||
            std::ranges::find(held, &obstacle->Object()) != held.end()) {
            Leave(*obstacle);
            continue;
        }
        held.push_back(&obstacle->Object());
        Vec3 at = Flat(obstacle->Object().Position());
        if (obstacle->slot < 0) {
            if (obstacle->agent) at = Settle(mesh, obstacle->Object(), obstacle->radius);
            obstacle->slot = Add(&at.x, obstacle->radius);
            obstacle->held = at;
        }
        if (obstacle->slot < 0) continue;
        Fit(obstacle->slot, obstacle->agent ? obstacle->radius : FigureRadius(*obstacle, mesh, rebuiltNow));
        dtCrowdAgent& member = *detour->getEditableAgent(obstacle->slot);
        // A figure that moves is avoided where it is going; one that was put elsewhere has not walked.
        constexpr float kLongestStride = 0.5f;
        const Vec3 moved = at - std::exchange(obstacle->held, at);
        HoldStill(member, at,
                  LengthSquared(moved) < kLongestStride * kLongestStride ? moved / seconds : Vec3());
    }
}

}  // namespace engine
