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

namespace crowd {

dtObstacleAvoidanceParams AvoidanceParams() {
    constexpr Avoidance kChosen = kAvoidance;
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

}  // namespace crowd

namespace {

constexpr int kSmallestCrowd = 64;

static_assert(crowd::kUpdateFlags == (DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                      DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO));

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

/// The members of one frame in square cells, for finding those near one. What the passes over the crowd
/// read of each member is packed here, bucket by bucket, so that a walk over neighbours stays in few cache
/// lines instead of visiting Detour's large agent records.
struct Crowd::Grid {
    /// Metres: more than the room that two servants keep; those who keep more look further, cell by cell.
    static constexpr float kCell = 1.5f;
    /// Cells each way that cover the reach of `Near`.
    static constexpr int kNearReach = 1;

    struct Entry {
        float x = 0;  ///< Where it is, in metres; kept up to date by the passes that move it.
        float z = 0;
        float sortedX = 0;  ///< Where it was when sorted.
        float sortedZ = 0;
        glm::ivec2 cell;  ///< Where it was when sorted.
        dtCrowdAgent* member = nullptr;
        int slot = 0;
        float radius = 0;  ///< As the crowd has it at the moment.
        float given = 0;   ///< As it was given.
        bool walking = false;
        bool slips = false;
    };

    static glm::ivec2 CellOf(float x, float z) { return {CellAlong(x), CellAlong(z)}; }
    /// Bounded; not-a-number gives 0.
    static int CellAlong(float metres) {
        constexpr float kOutermost = 1'000'000;
        const float cell = std::floor(metres / kCell);
        if (cell >= -kOutermost && cell <= kOutermost) return static_cast<int>(cell);
        return cell > kOutermost    ? static_cast<int>(kOutermost)
               : cell < -kOutermost ? -static_cast<int>(kOutermost)
                                    : 0;
    }
    /// Cells each way that hold everyone within `metres`.
    static int ReachFor(float metres) { return std::max(1, static_cast<int>(std::ceil(metres / kCell))); }
    std::size_t BucketOf(glm::ivec2 cell) const {
        return (static_cast<unsigned>(cell.x) * 73856093u ^ static_cast<unsigned>(cell.y) * 19349663u) &
               (starts.size() - 2);
    }

    void Sort(dtCrowd& detour, const std::vector<float>& radii, const std::vector<bool>& slipping) {
        unsorted.clear();
        largest = 0;
        for (int i = 0; i < detour.getAgentCount(); ++i) {
            dtCrowdAgent* member = detour.getEditableAgent(i);
            if (!member->active) continue;
            unsorted.push_back({member->npos[0], member->npos[2], member->npos[0], member->npos[2],
                                CellOf(member->npos[0], member->npos[2]), member, i, member->params.radius,
                                radii[i], member->state == DT_CROWDAGENT_STATE_WALKING, slipping[i]});
            largest = std::max({largest, member->params.radius, radii[i]});
        }
        // By bucket: each bucket's members lie together, from starts[b] up to starts[b + 1].
        starts.assign(std::bit_ceil(4 * unsorted.size() + 1) + 1, 0);
        for (const Entry& entry : unsorted) ++starts[BucketOf(entry.cell) + 1];
        for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
        entries.resize(unsorted.size());
        filled.assign(starts.begin(), starts.end() - 1);
        for (const Entry& entry : unsorted) entries[filled[BucketOf(entry.cell)]++] = entry;
    }

    /// Calls `found` with the index of every member in the cells up to `reach` away from the point's; stops
    /// at the first for which it is true.
    template <class Found>
    bool Any(float x, float z, int reach, Found found) const {
        const glm::ivec2 centre = CellOf(x, z);
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dz = -reach; dz <= reach; ++dz) {
                const glm::ivec2 cell = centre + glm::ivec2(dx, dz);
                const std::size_t bucket = BucketOf(cell);
                for (int i = starts[bucket]; i < starts[bucket + 1]; ++i) {
                    if (entries[i].cell == cell && found(i)) return true;
                }
            }
        }
        return false;
    }

    /// Whether anyone in the cells up to `reach` from the member's has moved since the tick `seen`, and
    /// whether anyone there has strayed.
    std::pair<bool, bool> ChangedNear(const Entry& entry, int reach, unsigned seen) const {
        bool changed = false;
        bool strays = false;
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dz = -reach; dz <= reach; ++dz) {
                const std::size_t bucket = BucketOf(entry.cell + glm::ivec2(dx, dz));
                changed = changed || movedAt[bucket] > seen;
                strays = strays || strayed[bucket];
            }
        }
        return {changed, strays};
    }

    std::vector<Entry> entries;
    std::vector<int> starts;
    float largest = 0;  ///< The largest radius of anyone, in metres.
    /// Of a pass that moves members: by bucket, the last tick at which one of it moved; by entry, the tick
    /// at which it was last looked at.
    std::vector<unsigned> movedAt;
    std::vector<unsigned> seenAt;
    std::vector<char> strayed;  ///< By bucket: someone there has moved further than the lists allow for.
    /// Of the same pass: by entry, the range of `listed` that holds those near it.
    std::vector<std::pair<int, int>> lists;
    std::vector<int> listed;

private:
    std::vector<Entry> unsorted;
    std::vector<int> filled;
};

glm::ivec2 Crowd::CellOf(Vec3 point) {
    return Grid::CellOf(point.x, point.z);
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
    const dtObstacleAvoidanceParams avoidance = crowd::AvoidanceParams();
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
    // Sorted when first asked for: most frames nobody looks before Detour's update.
    sortDue = true;
    const bool rebuiltNow = std::exchange(rebuilt, false);
    // Those yet to have an errand, gathered while their records are at hand.
    fresh.clear();
    for (NavigationAgent* agent : agents) {
        agent->Prepare(*this, mesh, rebuiltNow);
        if (agent->fresh && agent->slot >= 0) fresh.push_back(agent);
    }
    HoldFigures(mesh, rebuiltNow, seconds);
    detour->update(seconds, nullptr);
    PartStanding();
    KeepApart();
    for (NavigationAgent* agent : agents) agent->Follow(*this, seconds);
}

void Crowd::PartStanding() {
    // Agents put down inside others step apart before their first errand. Those that arrive make sure of
    // their room, walkers are kept apart, and a figure steps aside when it stops.
    for (NavigationAgent* agent : fresh) {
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
    // leaves agents deep inside one another. This finishes the job against everyone near. A member whose
    // neighbourhood nobody has moved in since it was last looked at would be pushed as before, so it is
    // passed over.
    constexpr int kRounds = 4;
    // Metres. The first round lists everyone who could come within reach of each walker while neither has
    // strayed further than this from where the pass found them; later rounds look only at those lists,
    // unless someone in the cells round the walker has strayed further.
    constexpr float kSlack = 0.1f;
    grid->Sort(*detour, radii, slipping);
    sortDue = false;
    std::vector<Grid::Entry>& entries = grid->entries;
    grid->movedAt.assign(grid->starts.size() - 1, 1);
    grid->seenAt.assign(entries.size(), 0);
    grid->lists.assign(entries.size(), {0, 0});
    grid->listed.clear();
    grid->strayed.assign(grid->movedAt.size(), 0);
    unsigned tick = 1;
    NavigationMesh& mesh = *Mesh();
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            Grid::Entry& entry = entries[k];
            if (!entry.walking) continue;
            // The most room that it keeps from anyone.
            const int reach = Grid::ReachFor(std::max(entry.radius, entry.given) + grid->largest);
            const auto [changed, strays] = grid->ChangedNear(entry, reach, grid->seenAt[k]);
            if (!changed) continue;
            grid->seenAt[k] = tick;
            float pushX = 0;
            float pushZ = 0;
            const auto pushedBy = [&](int i) {
                const Grid::Entry& other = entries[i];
                // One that slips through is kept off as one who stands, with less room.
                const float room =
                    other.slips ? kSlipRoom * (entry.given + other.given) : entry.radius + other.radius;
                float offsetX = entry.x - other.x;
                float offsetZ = entry.z - other.z;
                const float apartSquared = offsetX * offsetX + offsetZ * offsetZ;
                if (round == 0) {
                    const float listedWithin = room + 4 * kSlack;
                    if (apartSquared < listedWithin * listedWithin) grid->listed.push_back(i);
                }
                if (apartSquared >= room * room) return;
                const float apart = std::sqrt(apartSquared);
                if (apart < 1e-4f) {
                    // On the very same spot: they part in a direction particular to the pair.
                    const float turn = entry.member < other.member ? 1.0f : -1.0f;
                    offsetX = turn / std::sqrt(1.25f);
                    offsetZ = 0.5f * turn / std::sqrt(1.25f);
                } else {
                    offsetX /= apart;
                    offsetZ /= apart;
                }
                const float share = (room - apart) * (other.walking ? 0.5f : 1.0f);
                pushX += offsetX * share;
                pushZ += offsetZ * share;
            };
            if (round == 0 || strays) {
                const int first = static_cast<int>(grid->listed.size());
                grid->Any(entry.x, entry.z, reach, [&](int i) {
                    if (i != static_cast<int>(k)) pushedBy(i);
                    return false;
                });
                if (round == 0) grid->lists[k] = {first, static_cast<int>(grid->listed.size())};
            } else {
                for (int i = grid->lists[k].first; i < grid->lists[k].second; ++i) pushedBy(grid->listed[i]);
            }
            if (pushX * pushX + pushZ * pushZ < 1e-8f) continue;
            dtCrowdAgent& member = *entry.member;
            const float target[3] = {member.npos[0] + pushX, member.npos[1], member.npos[2] + pushZ};
            member.corridor.movePosition(target, mesh.Query(), mesh.Filter());
            dtVcopy(member.npos, member.corridor.getPos());
            if (member.npos[0] == entry.x && member.npos[2] == entry.z) continue;
            entry.x = member.npos[0];
            entry.z = member.npos[2];
            const float strayedX = entry.x - entry.sortedX;
            const float strayedZ = entry.z - entry.sortedZ;
            const std::size_t bucket = grid->BucketOf(entry.cell);
            if (strayedX * strayedX + strayedZ * strayedZ > kSlack * kSlack) grid->strayed[bucket] = 1;
            grid->movedAt[bucket] = ++tick;
            moved = true;
        }
        if (!moved) break;
    }
}

const std::vector<int>& Crowd::Near(Vec3 point) const {
    near.clear();
    if (!detour) return near;
    if (std::exchange(sortDue, false)) grid->Sort(*detour, radii, slipping);
    grid->Any(point.x, point.z, Grid::kNearReach, [&](int i) {
        near.push_back(grid->entries[i].slot);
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
    held.clear();
    for (NavigationObstacle* obstacle : Roster<NavigationObstacle>::Members()) {
        // One for each figure.
        if ((obstacle->agent && obstacle->agent->IsActiveAndEnabled()) ||
            !held.insert(&obstacle->Object()).second) {
            Leave(*obstacle);
            continue;
        }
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
