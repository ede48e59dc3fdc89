#include "engine/navigation/NavigationAgent.h"

#include <algorithm>
#include <limits>
#include <span>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/reactive/Roster.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr float kShortestStop = 0.02f;
/// Seconds for which an agent hardly moves before it does something about it: near its goal it stands where
/// it is, if that leaves room enough; else those who stand beside it make way for a while.
constexpr float kPatience = 0.6f;
constexpr float kProgress = 0.3f;  ///< Metres nearer that count.
constexpr float kCrowdedReach = 3;
constexpr float kBeside = 2.5f;  ///< Radii from its goal.
constexpr float kStandingRoom = Crowd::kStandingRoom;
/// While held up, an agent keeps only this share of its radius from others for a while, and those who stand
/// beside it make way: so it gets through a throng, never nearer to anyone than half their combined radius.
constexpr float kSqueezed = 0.55f;
constexpr float kSqueezeTime = 2;
/// In a deadlock, it slips past the others for a while along its way, keeping this share of its radius.
constexpr float kSlipped = 0.1f;
constexpr float kSlipRoom = 0.55f;  ///< Of the combined radius, from those who stand.
constexpr float kSlipTime = 1;

Vec3 Position(const dtCrowdAgent& member) {
    return Flat(Vec3(member.npos[0], member.npos[1], member.npos[2]));
}

}  // namespace

void NavigationAgent::Describe(Schema<NavigationAgent>& schema) {
    schema.Field("speed", &NavigationAgent::speed);
    schema.Field("acceleration", &NavigationAgent::acceleration);
    schema.Field("angularSpeed", &NavigationAgent::angularSpeed);
    schema.Field("stoppingDistance", &NavigationAgent::stoppingDistance);
    schema.Field("radius", &NavigationAgent::radius);
    schema.Method("SetSpeed", &NavigationAgent::SetSpeed);
}

void NavigationAgent::OnEnable() {
    fresh = true;
    Slot<Crowd>().Join(*this);
}

void NavigationAgent::OnDisable() {
    Slot<Crowd>().Leave(*this);
    ResetPath();
    shown.reset();
    velocity = {};
}

void NavigationAgent::SetDestination(Vec3 point) {
    if (!IsActiveAndEnabled() || destination == point) return;
    destination = point;
    arrived = false;
    planDue = true;
}

void NavigationAgent::ResetPath() {
    destination.reset();
    planDue = false;
    walking = false;
    heldUp = 0;
    squeezeLeft = 0;
    slipping = false;
    if (slot >= 0) Tune(Slot<Crowd>());
}

void NavigationAgent::SetSpeed(float metresPerSecond) {
    speed = metresPerSecond;
    if (slot >= 0) Tune(Slot<Crowd>());
}

float NavigationAgent::RemainingDistance() const {
    if (HasArrived()) return 0;
    const Vec3 from = Flat(Object().Position());
    const Crowd& crowd = Slot<Crowd>();
    if (planDue || !walking || slot < 0 || !crowd.Mesh()) return glm::length(Flat(*destination) - from);
    const dtPathCorridor& corridor = crowd.Detour()->getAgent(slot)->corridor;
    const std::vector<Vec3> corners = crowd.Mesh()->Corners(
        from, {{corridor.getPath(), corridor.getPath() + corridor.getPathCount()}, goal});
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

void NavigationAgent::Prepare(Crowd& crowd, const NavigationMesh& mesh, bool rebuilt) {
    const bool displaced = shown != Object().Position();
    const bool lost = slot >= 0 && walking && !slipping &&
                      crowd.Detour()->getAgent(slot)->state != DT_CROWDAGENT_STATE_WALKING;
    if (slot < 0 || displaced || lost || (rebuilt && !IsIntact(crowd, mesh))) {
        if (!Place(crowd, mesh, Object().Position())) return;
    }
    if (slot < 0 || displaced || lost || rebuilt) {
        // Even over an intact way after a rebuild: a better one may have opened.
        planDue = destination.has_value();
    }
    if (planDue) Request(crowd, mesh);
    if (!walking) Hold(crowd);
    // Detour leaves it alone while it slips; the others still see it.
    if (slipping) {
        crowd.Detour()->getEditableAgent(slot)->state = DT_CROWDAGENT_STATE_INVALID;
        SlipOn(crowd, Clock::DeltaTime());
    }
}

void NavigationAgent::SlipOn(Crowd& crowd, float seconds) {
    dtCrowdAgent& member = *crowd.Detour()->getEditableAgent(slot);
    NavigationMesh& mesh = *crowd.Mesh();
    float corner[3];
    unsigned char flags = 0;
    dtPolyRef polygon = 0;
    const Vec3 from = Position(member);
    const Vec3 to = member.corridor.findCorners(corner, &flags, &polygon, 1, mesh.Query(), mesh.Filter()) > 0
                        ? Flat(Vec3(corner[0], corner[1], corner[2]))
                        : goal;
    Vec3 target = from + Normalized(to - from) * std::min(speed * seconds, glm::distance(from, to));
    // It slips only past those who walk against it; others it goes round, as one who squeezes would.
    const Vec3 heading = Normalized(to - from);
    for (const int i : crowd.Near(from)) {
        const dtCrowdAgent& other = *crowd.Detour()->getAgent(i);
        if (i == slot || !other.active) continue;
        if (other.state == DT_CROWDAGENT_STATE_WALKING &&
            glm::dot(Flat(Vec3(other.dvel[0], other.dvel[1], other.dvel[2])), heading) < 0)
            continue;
        // Caught again, at last it slips through everyone.
        if (slips > 1 && !crowd.Slips(i)) continue;
        const Vec3 offset = target - Position(other);
        const float room = kSlipRoom * (radius + crowd.RadiusOf(i));
        if (LengthSquared(offset) >= room * room) continue;
        target = Position(other) + (offset == Vec3() ? kRight : Normalized(offset)) * room;
    }
    member.corridor.movePosition(&target.x, mesh.Query(), mesh.Filter());
    dtVcopy(member.npos, member.corridor.getPos());
    const Vec3 moved = (Position(member) - from) / seconds;
    dtVcopy(member.vel, &moved.x);
    dtVcopy(member.dvel, &moved.x);
}

bool NavigationAgent::Place(Crowd& crowd, const NavigationMesh& mesh, Vec3 point) {
    const auto spot = mesh.Nearest(point);
    if (!spot) return false;
    if (slot < 0) slot = crowd.Add(&spot->point.x, radius);
    if (slot < 0) return false;
    dtCrowdAgent& member = *crowd.Detour()->getEditableAgent(slot);
    member.corridor.reset(spot->polygon, &spot->point.x);
    member.boundary.reset();
    member.state = DT_CROWDAGENT_STATE_WALKING;
    member.nneis = 0;
    member.ncorners = 0;
    member.topologyOptTime = 0;
    dtVcopy(member.npos, &spot->point.x);
    dtVset(member.vel, 0, 0, 0);
    dtVset(member.dvel, 0, 0, 0);
    dtVset(member.nvel, 0, 0, 0);
    dtVset(member.disp, 0, 0, 0);
    crowd.Detour()->resetMoveTarget(slot);
    Tune(crowd);
    walking = false;
    velocity = {};
    Show(spot->point);
    return true;
}

bool NavigationAgent::IsIntact(const Crowd& crowd, const NavigationMesh& mesh) const {
    const dtPathCorridor& corridor = crowd.Detour()->getAgent(slot)->corridor;
    const int count = walking ? corridor.getPathCount() : std::min(corridor.getPathCount(), 1);
    return corridor.getFirstPoly() != 0 &&
           std::ranges::all_of(std::span(corridor.getPath(), count),
                               [&](dtPolyRef polygon) { return mesh.IsUsable(polygon); });
}

void NavigationAgent::Request(Crowd& crowd, const NavigationMesh& mesh) {
    planDue = false;
    dtCrowdAgent& member = *crowd.Detour()->getEditableAgent(slot);
    if (member.state != DT_CROWDAGENT_STATE_WALKING) {
        // It was held: it walks on from where it stands.
        member.state = DT_CROWDAGENT_STATE_WALKING;
        member.corridor.reset(member.corridor.getFirstPoly(), member.npos);
        member.boundary.reset();
    }
    const NavigationMesh::Spot to =
        mesh.NearestReachable({member.corridor.getFirstPoly(), Position(member)}, *destination);
    goal = to.point;
    fresh = false;
    slips = 0;
    stalls = 0;
    closest = std::numeric_limits<float>::infinity();
    crowd.Detour()->requestMoveTarget(slot, to.polygon, &to.point.x);
    walking = true;
    arrived = false;
    heldUp = 0;
}

void NavigationAgent::Hold(Crowd& crowd) {
    dtCrowdAgent& member = *crowd.Detour()->getEditableAgent(slot);
    if (member.targetState != DT_CROWDAGENT_TARGET_NONE) crowd.Detour()->resetMoveTarget(slot);
    member.state = DT_CROWDAGENT_STATE_INVALID;
    crowd.Fit(slot, radius);
    dtVset(member.vel, 0, 0, 0);
    dtVset(member.dvel, 0, 0, 0);
    dtVset(member.nvel, 0, 0, 0);
    velocity = {};
}

void NavigationAgent::Arrive(Crowd& crowd) {
    arrived = true;
    walking = false;
    heldUp = 0;
    squeezeLeft = 0;
    slipping = false;
    Hold(crowd);
}

void NavigationAgent::Follow(Crowd& crowd, float seconds) {
    if (slot < 0 || !walking) return;
    const dtCrowdAgent& member = *crowd.Detour()->getAgent(slot);
    if (member.state != DT_CROWDAGENT_STATE_WALKING && !slipping) return;
    velocity = Flat(Vec3(member.vel[0], member.vel[1], member.vel[2]));
    const Vec3 position = Position(member);
    // Turned first, so that the move tells the object and its limbs of both at once.
    Turn(seconds);
    if (position != shown) Show(position);

    const float left = glm::distance(position, goal);
    const float near = std::max(stoppingDistance, kShortestStop);
    if (!slipping && left <= near && HasRoom(crowd)) return Arrive(crowd);
    if (slipping && (slipLeft -= seconds) <= 0) {
        slipping = false;
        crowd.Detour()->getEditableAgent(slot)->state = DT_CROWDAGENT_STATE_WALKING;
        Tune(crowd);
    }
    if (slipping) return;
    if (squeezeLeft > 0 && (squeezeLeft -= seconds) <= 0) Tune(crowd);
    // Milling about counts as being held up as much as standing still does: what counts is getting nearer.
    if (left < closest - kProgress) {
        closest = left;
        heldUp = 0;
    } else {
        heldUp += seconds;
    }
    // Beside its goal, when another stands on it, is as near as it gets.
    if (heldUp >= kPatience / 4 && left <= kBeside * radius && GoalTaken(crowd) && HasRoom(crowd))
        return Arrive(crowd);
    if (heldUp < kPatience) return;
    heldUp = 0;
    closest = left;
    if (left < kCrowdedReach && HasRoom(crowd)) return Arrive(crowd);
    // Those who stand round its goal leave it no room there: it makes for the nearest place beside them.
    if (left < kCrowdedReach && stalls++ % 3 == 2 && MoveAside(crowd)) return;
    if (squeezeLeft > 0) {
        // Held up again while squeezing: nobody gives way, and it slips past them.
        slipping = true;
        slipLeft = kSlipTime;
        ++slips;
        squeezeLeft = 0;
        Tune(crowd);
        return;
    }
    squeezeLeft = kSqueezeTime;
    Tune(crowd);
    for (const dtCrowdNeighbour& neighbour : std::span(member.neis, static_cast<std::size_t>(member.nneis))) {
        if (crowd.Detour()->getAgent(neighbour.idx)->state != DT_CROWDAGENT_STATE_WALKING)
            crowd.MakeWay(neighbour.idx);
    }
}

bool NavigationAgent::GoalTaken(const Crowd& crowd) const {
    for (const int i : crowd.Near(goal)) {
        const dtCrowdAgent& other = *crowd.Detour()->getAgent(i);
        if (i == slot || !other.active || other.state == DT_CROWDAGENT_STATE_WALKING || crowd.Slips(i))
            continue;
        const float room = radius + crowd.RadiusOf(i);
        if (DistanceSquared(goal, Position(other)) < room * room) return true;
    }
    return false;
}

bool NavigationAgent::HasRoom(const Crowd& crowd) const {
    return HasRoomAt(crowd, Position(*crowd.Detour()->getAgent(slot)));
}

bool NavigationAgent::MoveAside(Crowd& crowd) {
    // The nearest place around its goal where it would have room, on rings a radius apart.
    constexpr int kRings = 6;
    constexpr int kDirections = 12;
    const NavigationMesh& mesh = *crowd.Mesh();
    for (int ring = 1; ring <= kRings; ++ring) {
        for (int i = 0; i < kDirections; ++i) {
            const float angle =
                360.0f * static_cast<float>(i) / kDirections + 15.0f * static_cast<float>(ring);
            const Vec3 wanted = goal + Yaw(angle) * kForward * (static_cast<float>(ring) * radius);
            const auto spot = mesh.Nearest(wanted);
            if (!spot || glm::distance(spot->point, wanted) > 0.05f || !HasRoomAt(crowd, spot->point))
                continue;
            goal = spot->point;
            crowd.Detour()->requestMoveTarget(slot, spot->polygon, &spot->point.x);
            return true;
        }
    }
    return false;
}

bool NavigationAgent::HasRoomAt(const Crowd& crowd, Vec3 here) const {
    for (const int i : crowd.Near(here)) {
        const dtCrowdAgent& other = *crowd.Detour()->getAgent(i);
        if (i == slot || !other.active || other.state == DT_CROWDAGENT_STATE_WALKING || crowd.Slips(i))
            continue;
        const float room = kStandingRoom * (radius + crowd.RadiusOf(i));
        if (DistanceSquared(here, Position(other)) < room * room) return false;
    }
    return true;
}

void NavigationAgent::Tune(Crowd& crowd) const {
    dtCrowdAgentParams params = crowd.Detour()->getAgent(slot)->params;
    params.radius = slipping ? kSlipped * radius : squeezeLeft > 0 ? kSqueezed * radius : radius;
    params.maxSpeed = speed;
    params.maxAcceleration = acceleration;
    crowd.Detour()->updateAgentParameters(slot, &params);
    crowd.Slip(slot, slipping);
}

void NavigationAgent::Turn(float seconds) const {
    constexpr float kCreeping = 0.01f;
    if (angularSpeed <= 0 || LengthSquared(velocity) < kCreeping) return;
    const Vec3 forward = Object().Forward();
    const float yaw = glm::degrees(Atan2(forward.x, forward.z));
    const float turn = std::remainder(glm::degrees(Atan2(velocity.x, velocity.z)) - yaw, 360.0f);
    Object().SetRotation(Yaw(yaw + glm::clamp(turn, -angularSpeed * seconds, angularSpeed * seconds)));
}

void NavigationAgent::Show(Vec3 position) {
    Object().SetPosition(position);
    shown = Object().Position();
}

void NavigationObstacle::Describe(Schema<NavigationObstacle>& schema) {
    schema.Field("radius", &NavigationObstacle::radius);
}

void NavigationObstacle::OnEnable() {
    agent = Object().GetComponent<NavigationAgent>();
    Roster<NavigationObstacle>::Join(*this, WhileEnabled());
}

void NavigationObstacle::OnDisable() {
    Slot<Crowd>().Leave(*this);
}

}  // namespace engine
