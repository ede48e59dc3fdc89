#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Route;

/// Walks its object over the navigation surface and around other agents. It keeps its destination across
/// rebuilds, and is put at the nearest free point whenever it finds itself off the surface.
/// Disabling it (`SetEnabled`) stops it and drops the destination.
class NavigationAgent final : public Component {
public:
    static void Describe(Schema<NavigationAgent>& schema);
    NavigationAgent();
    ~NavigationAgent() override;

    /// It heads for the reachable point nearest to `point`. Ignored while it is disabled.
    void SetDestination(Vec3 point);
    std::optional<Vec3> Destination() const { return destination; }
    /// Drops the destination; the agent comes to a stand.
    void ResetPath();

    /// True when it has got as near to its destination as it can, or has none.
    bool HasArrived() const { return !destination || arrived; }
    /// Metres along its path; in a straight line until that is planned.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

    float Speed() const { return speed; }
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 720;  ///< Degrees per second; with 0 it leaves the object's rotation alone.
    float stoppingDistance = 0.1f;
    float radius = 0.4f;  ///< The room that it keeps from other agents.

    std::optional<Vec3> destination;
    bool arrived = false;
    Vec3 velocity;
    std::unique_ptr<Route> route;
};

/// While enabled, agents walk around its object. It suits a figure: it may move, and paths do not know of it.
class NavigationObstacle final : public Component {
public:
    static void Describe(Schema<NavigationObstacle>& schema);

private:
    friend class Crowd;

    void OnEnable() override;

    float radius = 0.4f;
};

}  // namespace engine
