/*
 * Gives the graph's tasks their errands: three actions pick destinations for a `NavigationAgent`,
 * and a condition measures distance and angle to a target. `OnExecute` has to run before
 * `OnUpdate`, since it fetches the walker that the updates use. The actions share one countdown,
 * which spaces out new destinations while the agent does the walking between them.
 */
#include "engine/navigation/MovementTasks.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine {

namespace {

/// Seconds between two looks at a target that moves.
constexpr float kRetargetPeriod = 0.25f;

/// On the ground; infinite for a target that is gone or hidden.
float DistanceTo(const GameObject* target, const GameObject& from) {
    // Infinity lets the callers' range checks turn away a missing target before they read its
    // position.
    if (!target || !target->IsActive()) return std::numeric_limits<float>::infinity();
    return glm::length(Flat(target->Position() - from.Position()));
}

}  // namespace

void MovementTask::Describe(Schema<MovementTask>& schema) {
    schema.Field("speed", &MovementTask::speed);
}

void MovementTask::OnExecute() {
    walker = Agent().RequireComponent<NavigationAgent>();
    if (speed.IsSet()) walker->SetSpeed(speed.Get());
    // The first `Waited` of a run is thus true at once.
    wait = 0;
}

void MovementTask::OnStop() {
    if (walker) walker->ResetPath();
}

bool MovementTask::Waited() {
    // Time counts only in frames that call this, and once over it stays over until the caller sets
    // `wait` again.
    wait -= Clock::DeltaTime();
    return wait <= 0;
}

void Wander::Describe(Schema<Wander>& schema) {
    schema.Base<MovementTask>();
    schema.Field("radius", &Wander::radius);
    schema.Field("minPause", &Wander::minPause);
    schema.Field("maxPause", &Wander::maxPause);
}

void Wander::OnInit() {
    home = Agent().Position();
}

void Wander::OnUpdate() {
    // The order matters: `Waited` is not called on the way, so a pause of 2 s drawn at departure
    // begins only on arrival.
    if (!Walker().HasArrived() || !Waited()) return;
    const Vec2 offset = Random::Shared().InsideUnitCircle() * radius.Get();
    Walker().SetDestination(home + Vec3(offset.x, 0, offset.y));
    wait = Random::Shared().Range(minPause.Get(), maxPause.Get());
}

void Flee::Describe(Schema<Flee>& schema) {
    schema.Base<MovementTask>();
    schema.Required("target", &Flee::target);
    schema.Field("fledDistance", &Flee::fledDistance);
    schema.Field("lookAhead", &Flee::lookAhead);
}

void Flee::OnUpdate() {
    const GameObject* threat = target.Get();
    if (DistanceTo(threat, Agent()) >= fledDistance.Get()) return EndAction();
    if (!Waited()) return;
    wait = kRetargetPeriod;
    Walker().SetDestination(Refuge(Flat(threat->Position())));
}

// Tries five headings and keeps the reachable point farthest from the threat. With the threat 3 m
// behind and 4 m to look ahead, straight on gives 7 m; if the shore cuts that to 4 m, an open 45
// degrees wins with about 6.5 m. When no point gains distance, it stays here.
Vec3 Flee::Refuge(Vec3 threat) const {
    const NavigationSurface* surface = NavigationSurface::Find();
    const Vec3 here = Flat(Agent().Position());
    if (!surface) return here;
    const Quat away = LookRotation(here - threat);
    Vec3 best = here;
    for (const float degrees : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f}) {
        const Vec3 wanted = here + away * Yaw(degrees) * kForward * lookAhead.Get();
        const Vec3 point = surface->NearestReachablePoint(here, wanted).value_or(here);
        if (DistanceSquared(point, threat) > DistanceSquared(best, threat)) best = point;
    }
    return best;
}

void Chase::Describe(Schema<Chase>& schema) {
    schema.Base<MovementTask>();
    schema.Required("target", &Chase::target);
    schema.Field("stopDistance", &Chase::stopDistance);
    schema.Field("giveUpDistance", &Chase::giveUpDistance);
}

void Chase::OnUpdate() {
    const GameObject* quarry = target.Get();
    const float distance = DistanceTo(quarry, Agent());
    // Infinity is tested by itself because `giveUpDistance` may be unset, and `quarry` may be null
    // below.
    const bool lost = std::isinf(distance) || (giveUpDistance.IsSet() && distance > giveUpDistance.Get());
    if (lost || distance <= stopDistance.Get()) return EndAction();
    if (!Waited()) return;
    wait = kRetargetPeriod;
    Walker().SetDestination(quarry->Position());
}

void CanSee::Describe(Schema<CanSee>& schema) {
    schema.Base<ConditionTask>();
    schema.Required("target", &CanSee::target);
    schema.Field("maxDistance", &CanSee::maxDistance);
    schema.Field("viewAngle", &CanSee::viewAngle);
    schema.Field("awarenessDistance", &CanSee::awarenessDistance);
}

bool CanSee::OnCheck() {
    const GameObject* seen = target.Get();
    const float distance = DistanceTo(seen, Agent());
    if (distance <= awarenessDistance.Get()) return true;
    if (distance > maxDistance.Get()) return false;
    const float alignment = glm::dot(Normalized(Flat(seen->Position() - Agent().Position())),
                                     Normalized(Flat(Agent().Forward())));
    // Doubled because the angle spans both sides: a target 60 degrees off needs a view of 120. The
    // clamp keeps rounding from leaving the arccosine's range.
    return 2 * glm::degrees(Acos(glm::clamp(alignment, -1.0f, 1.0f))) <= viewAngle.Get() + 0.01f;
}

}  // namespace engine
