#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class NavigationMesh;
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
    /// Metres.
    float Radius() const { return radius; }

private:
    friend class Crowd;

    struct Intent {
        Vec3 velocity;
        float distance = 0;  ///< How far ahead others are in its way.
    };

    void OnEnable() override;
    void OnDisable() override;

    // The crowd's steps of a frame, in order.
    void FindFooting(const NavigationMesh& mesh, bool rebuilt);
    bool PlanIfDue(const NavigationMesh& mesh);
    Intent Aim(NavigationMesh& mesh, bool straighten, float seconds);
    void Walk(NavigationMesh& mesh, Vec3 wanted, Vec3 sidestep, Vec3 overlap, float seconds);

    void LoseFooting();
    void WatchProgress(Vec3 wanted, Vec3 step, float seconds);
    void Turn(float seconds) const;
    void Show();

    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 720;  ///< Degrees per second; with 0 it leaves the object's rotation alone.
    float stoppingDistance = 0.1f;
    float radius = 0.4f;  ///< The room that it keeps from other agents.

    std::optional<Vec3> destination;
    bool arrived = false;
    bool planDue = false;
    Vec3 velocity;
    std::unique_ptr<Route> route;
    /// Where it last put its object; none until it has its footing. Any other position comes from outside.
    std::optional<Vec3> shown;
    float heldUp = 0;       ///< Seconds for which others have been in its way.
    float squeezeLeft = 0;  ///< Seconds for which it still walks through them.
};

/// While enabled, agents walk around its object, or squeeze past when there is no way round. It suits a
/// figure: it may move, and paths do not know of it. It rests while an agent on the same object is enabled.
class NavigationObstacle final : public Component {
public:
    static void Describe(Schema<NavigationObstacle>& schema);

private:
    friend class Crowd;

    void OnEnable() override;

    float radius = 0.4f;
    Handle<NavigationAgent> agent;
};

}  // namespace engine
