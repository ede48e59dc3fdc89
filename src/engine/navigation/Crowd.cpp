#include "engine/navigation/Crowd.h"

#include <bit>
#include <cmath>
#include <map>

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

Crowd::Crowd() {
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
    const bool rebuiltNow = std::exchange(rebuilt, false);
    for (NavigationAgent* agent : agents) agent->Prepare(*this, mesh, rebuiltNow);
    HoldFigures(mesh, rebuiltNow, seconds);
    detour->update(seconds, nullptr);
    KeepApart(seconds);
    for (NavigationAgent* agent : agents) agent->Follow(*this, seconds);
}

void Crowd::KeepRight(const std::vector<dtCrowdAgent*>& members, float seconds) {
    // Who meets others walking against it steps to its right, so that a gate fills with two lanes rather than
    // with a deadlock.
    constexpr float kAhead = 3;       // Metres.
    constexpr float kAside = 1.2f;    // Metres.
    constexpr float kStepRate = 1.2f;  // Metres a second.
    constexpr float kCell = 2;
    const auto cellOf = [&](const float* at) {
        return std::pair(static_cast<int>(std::floor(at[0] / kCell)), static_cast<int>(std::floor(at[2] / kCell)));
    };
    const auto headingOf = [](const dtCrowdAgent* member) {
        return Normalized(Vec3(member->dvel[0], 0, member->dvel[2]));
    };
    std::map<std::pair<int, int>, std::vector<const dtCrowdAgent*>> cells;
    for (const dtCrowdAgent* member : members) {
        if (member->state == DT_CROWDAGENT_STATE_WALKING && dtVlenSqr(member->dvel) > 1e-4f)
            cells[cellOf(member->npos)].push_back(member);
    }
    std::vector<std::pair<dtCrowdAgent*, Vec3>> steps;
    for (dtCrowdAgent* member : members) {
        if (member->state != DT_CROWDAGENT_STATE_WALKING || dtVlenSqr(member->dvel) < 1e-4f) continue;
        const Vec3 heading = headingOf(member);
        const Vec3 right(heading.z, 0, -heading.x);
        const auto [x, z] = cellOf(member->npos);
        bool met = false;
        for (int dx = -2; dx <= 2 && !met; ++dx) {
            for (int dz = -2; dz <= 2 && !met; ++dz) {
                const auto cell = cells.find({x + dx, z + dz});
                if (cell == cells.end()) continue;
                for (const dtCrowdAgent* other : cell->second) {
                    const Vec3 offset(other->npos[0] - member->npos[0], 0, other->npos[2] - member->npos[2]);
                    const float ahead = glm::dot(offset, heading);
                    if (other == member || ahead <= 0 || ahead > kAhead || std::abs(glm::dot(offset, right)) > kAside ||
                        glm::dot(heading, headingOf(other)) > -0.3f)
                        continue;
                    met = true;
                    break;
                }
            }
        }
        if (met) steps.emplace_back(member, right * (kStepRate * seconds));
    }
    const NavigationMesh& mesh = *Mesh();
    for (auto& [member, step] : steps) {
        const Vec3 target = Vec3(member->npos[0], member->npos[1], member->npos[2]) + step;
        member->corridor.movePosition(&target.x, const_cast<NavigationMesh&>(mesh).Query(), mesh.Filter());
        dtVcopy(member->npos, member->corridor.getPos());
    }
}

void Crowd::KeepApart(float seconds) {
    // Detour resolves overlaps against six neighbours in four rounds, and under the press of a throng that
    // leaves agents deep inside one another. This finishes the job against everyone near.
    constexpr int kRounds = 4;
    constexpr float kCell = 1;
    std::vector<dtCrowdAgent*> members;
    for (int i = 0; i < detour->getAgentCount(); ++i) {
        if (dtCrowdAgent* member = detour->getEditableAgent(i); member->active) members.push_back(member);
    }
    KeepRight(members, seconds);
    const dtCrowdAgent* first = detour->getAgent(0);
    const auto slips = [&](const dtCrowdAgent* member) { return slipping[member - first]; };
    const auto cellOf = [&](const float* at) {
        return std::pair(static_cast<int>(std::floor(at[0] / kCell)), static_cast<int>(std::floor(at[2] / kCell)));
    };
    std::map<std::pair<int, int>, std::vector<dtCrowdAgent*>> cells;
    for (dtCrowdAgent* member : members) cells[cellOf(member->npos)].push_back(member);
    const NavigationMesh& mesh = *Mesh();
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (dtCrowdAgent* member : members) {
            if (member->state != DT_CROWDAGENT_STATE_WALKING) continue;
            const auto [x, z] = cellOf(member->npos);
            float push[3] = {0, 0, 0};
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto cell = cells.find({x + dx, z + dz});
                    if (cell == cells.end()) continue;
                    for (const dtCrowdAgent* other : cell->second) {
                        if (other == member) continue;

                        float offset[3];
                        dtVsub(offset, member->npos, other->npos);
                        offset[1] = 0;
                        // One that slips through is kept off as one who stands, with half the room.
                        const float room = slips(other) ? kSlipRoom * (radii[member - first] + radii[other - first])
                                                        : member->params.radius + other->params.radius;
                        const float apart = dtVlen(offset);
                        if (apart >= room) continue;
                        if (apart < 1e-4f) {
                            // On the very same spot: they part in a direction particular to the pair.
                            const float turn = member < other ? 1.0f : -1.0f;
                            dtVset(offset, turn, 0, 0.5f * turn);
                            dtVnormalize(offset);
                        } else {
                            dtVscale(offset, offset, 1 / apart);
                        }
                        const float share = other->state == DT_CROWDAGENT_STATE_WALKING ? 0.5f : 1.0f;
                        dtVmad(push, push, offset, (room - apart) * share);
                    }
                }
            }
            if (dtVlenSqr(push) < 1e-8f) continue;
            float target[3];
            dtVadd(target, member->npos, push);
            member->corridor.movePosition(target, const_cast<NavigationMesh&>(mesh).Query(), mesh.Filter());
            dtVcopy(member->npos, member->corridor.getPos());
            moved = true;
        }
        if (!moved) break;
    }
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

float Crowd::Fit(NavigationObstacle& obstacle, const NavigationMesh& mesh, bool rebuilt) {
    // A figure leaves room for an agent to pass between it and an edge, as someone would step aside.
    constexpr float kGap = 0.45f;
    constexpr float kRefit = 0.25f;  // Metres that it moves before its room is measured again.
    constexpr float kThinnest = 0.05f;
    const Vec3 at = Flat(obstacle.Object().Position());
    if (!rebuilt && obstacle.fittedAt && glm::distance(*obstacle.fittedAt, at) < kRefit) return obstacle.fitted;
    obstacle.fittedAt = at;
    obstacle.fitted = std::clamp(mesh.RoomAround(at, obstacle.radius + kGap) - kGap, kThinnest, obstacle.radius);
    return obstacle.fitted;
}

void Crowd::HoldFigures(const NavigationMesh& mesh, bool rebuiltNow, float seconds) {
    for (NavigationObstacle* obstacle : Roster<NavigationObstacle>::Members()) {
        if (obstacle->agent && obstacle->agent->IsActiveAndEnabled()) {
            Leave(*obstacle);
            continue;
        }
        const Vec3 at = Flat(obstacle->Object().Position());
        if (obstacle->slot < 0) {
            obstacle->slot = Add(&at.x, obstacle->radius);
            obstacle->held = at;
        }
        if (obstacle->slot < 0) continue;
        Fit(obstacle->slot, obstacle->agent ? obstacle->radius : Fit(*obstacle, mesh, rebuiltNow));
        dtCrowdAgent& member = *detour->getEditableAgent(obstacle->slot);
        // A figure that moves is avoided where it is going; one that was put elsewhere has not walked.
        constexpr float kLongestStride = 0.5f;
        const Vec3 moved = at - std::exchange(obstacle->held, at);
        HoldStill(member, at, LengthSquared(moved) < kLongestStride * kLongestStride ? moved / seconds : Vec3());
    }
}

}  // namespace engine
