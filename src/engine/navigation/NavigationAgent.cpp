#include "engine/navigation/NavigationAgent.h"

#include "engine/data/Schema.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/Route.h"
#include "engine/reactive/Roster.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr float kShortestStop = 0.02f;
/// The share of an overlap that is undone in a second, and the speed that this may reach.
constexpr float kPartingRate = 12;
constexpr float kPartingSpeed = 6;
/// Seconds that an agent lets itself be held up before it squeezes through, and for which it then does.
constexpr float kPatience = 0.8f;
constexpr float kSqueezeTime = 0.8f;

Vec3 Capped(Vec3 v, float length) {
    return LengthSquared(v) > length * length ? Normalized(v) * length : v;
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

NavigationAgent::NavigationAgent() : route(std::make_unique<Route>()) {}
NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::OnEnable() {
    Slot<Crowd>().Join(*this);
}

void NavigationAgent::OnDisable() {
    Slot<Crowd>().Leave(*this);
    ResetPath();
    LoseFooting();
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
    heldUp = squeezeLeft = 0;
    route->DropWay();
}

float NavigationAgent::RemainingDistance() const {
    if (HasArrived()) return 0;
    if (planDue || !route->HasWay()) return glm::length(Flat(*destination - Object().Position()));
    return route->Length(*Slot<Crowd>().Mesh());
}

void NavigationAgent::LoseFooting() {
    shown.reset();
    route->DropWay();
    velocity = {};
}

void NavigationAgent::FindFooting(const NavigationMesh& mesh, bool rebuilt) {
    const bool displaced = shown != Object().Position();
    if (!displaced && !rebuilt) return;
    if (displaced || !route->IsIntact(mesh)) {
        route->Place(mesh, Object().Position());
        Show();
    }
    // Even over an intact way: a better one may have opened.
    planDue = destination.has_value();
    arrived = false;
}

bool NavigationAgent::PlanIfDue(const NavigationMesh& mesh) {
    if (!planDue || !route->Placed()) return false;
    route->Plan(mesh, *destination);
    planDue = false;
    return true;
}

NavigationAgent::Intent NavigationAgent::Aim(NavigationMesh& mesh, bool straighten, float seconds) {
    if (!route->HasWay()) return {};
    const auto [corner, last] = route->NextCorner(mesh, straighten);
    const Vec3 offset = corner - route->Position();
    const float distance = glm::length(offset);
    if (last && distance <= std::max(stoppingDistance, kShortestStop)) {
        planDue = planDue || route->CutShort();
        arrived = !planDue;
        route->DropWay();
        return {};
    }
    const float pace =
        last ? std::min({speed, std::sqrt(acceleration * distance), distance / seconds}) : speed;
    return {Normalized(offset) * pace, last ? distance : distance + 1};
}

void NavigationAgent::Walk(NavigationMesh& mesh, Vec3 wanted, Vec3 sidestep, Vec3 overlap, float seconds) {
    const Vec3 steered = Normalized(Normalized(wanted) + sidestep) * glm::length(wanted);
    velocity += Capped(steered - velocity, acceleration * seconds);
    const Vec3 parting = Capped(overlap * std::min(kPartingRate * seconds, 1.0f), kPartingSpeed * seconds);

    const Vec3 before = route->Position();
    constexpr float kUnnoticed = 1e-8f;
    if (const Vec3 step = velocity * seconds + parting; LengthSquared(step) > kUnnoticed) {
        route->MoveTowards(mesh, before + step);
        Show();
        Turn(seconds);
    }
    WatchProgress(wanted, route->Position() - before, seconds);
}

void NavigationAgent::WatchProgress(Vec3 wanted, Vec3 step, float seconds) {
    constexpr float kFairShare = 0.3f;
    squeezeLeft = std::max(squeezeLeft - seconds, 0.0f);
    const bool slow = glm::dot(step, wanted) < kFairShare * LengthSquared(wanted) * seconds;
    heldUp = std::max(heldUp + (slow ? seconds : -seconds / 4), 0.0f);
    if (heldUp < kPatience) return;
    heldUp = 0;
    squeezeLeft = kSqueezeTime;
    planDue = destination.has_value();
}

void NavigationAgent::Turn(float seconds) const {
    constexpr float kCreeping = 0.01f;
    if (angularSpeed <= 0 || LengthSquared(velocity) < kCreeping) return;
    const Vec3 forward = Object().Forward();
    const float yaw = glm::degrees(Atan2(forward.x, forward.z));
    const float turn = std::remainder(glm::degrees(Atan2(velocity.x, velocity.z)) - yaw, 360.0f);
    Object().SetRotation(Yaw(yaw + glm::clamp(turn, -angularSpeed * seconds, angularSpeed * seconds)));
}

void NavigationAgent::Show() {
    if (route->Placed()) Object().SetPosition(route->Position());
    shown = Object().Position();
}

void NavigationObstacle::Describe(Schema<NavigationObstacle>& schema) {
    schema.Field("radius", &NavigationObstacle::radius);
}

void NavigationObstacle::OnEnable() {
    agent = Object().GetComponent<NavigationAgent>();
    Roster<NavigationObstacle>::Join(*this, WhileEnabled());
}

}  // namespace engine
