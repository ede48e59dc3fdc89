#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Crowd;
class NavigationMesh;

/// Walks its object over the navigation surface and around other agents, in Detour's crowd. It keeps its
/// destination across rebuilds, and is put at the nearest usable point whenever it finds itself off the
/// surface. Once it stands, others go round it. Disabling it (`SetEnabled`) stops it and drops the
/// destination.
class NavigationAgent final : public Component {
public:
    static void Describe(Schema<NavigationAgent>& schema);

    /// It heads for the reachable point nearest to `point`. Ignored while it is disabled.
    void SetDestination(Vec3 point);
    std::optional<Vec3> Destination() const { return destination; }
    /// Drops the destination; the agent comes to a stand.
    void ResetPath();

    /// True when it has got as near to its destination as it can, or has none. Others standing where it is
    /// bound for count as the end of its way.
    bool HasArrived() const { return !destination || arrived; }
    /// Metres along its path; in a straight line until that is planned.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

    float Speed() const { return speed; }
    void SetSpeed(float metresPerSecond);
    /// Metres.
    float Radius() const { return radius; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    // The crowd's steps of a frame: before Detour's update, and after it.
    void Prepare(Crowd& crowd, const NavigationMesh& mesh, bool rebuilt);
    void Follow(Crowd& crowd, float seconds);
    void SlipOn(Crowd& crowd, float seconds);
    void Forget() { slot = -1; }

    /// Puts it at the usable point nearest to `point`; false on an empty surface.
    bool Place(Crowd& crowd, const NavigationMesh& mesh, Vec3 point);
    bool IsIntact(const Crowd& crowd, const NavigationMesh& mesh) const;
    void Request(Crowd& crowd, const NavigationMesh& mesh);
    void Hold(Crowd& crowd);
    void Arrive(Crowd& crowd);
    /// Whether it may stand where it is, clear enough of those who stand.
    bool HasRoom(const Crowd& crowd) const;
    bool HasRoomAt(const Crowd& crowd, Vec3 point) const;
    /// Makes for a place with room beside its goal; false when there is none.
    bool MoveAside(Crowd& crowd);
    /// Whether one who stands leaves it no room at its goal.
    bool GoalTaken(const Crowd& crowd) const;
    void Tune(Crowd& crowd) const;
    void Turn(float seconds) const;
    void Show(Vec3 position);

    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 720;  ///< Degrees per second; with 0 it leaves the object's rotation alone.
    float stoppingDistance = 0.1f;
    float radius = 0.4f;  ///< The room that it keeps from other agents.

    std::optional<Vec3> destination;
    Vec3 goal;  ///< The reachable point nearest to the destination.
    bool arrived = false;
    bool planDue = false;
    bool walking = false;  ///< Steered by the crowd; otherwise held where it stands.
    bool fresh = true;     ///< It has had no errand since it was enabled.
    Vec3 velocity;
    int slot = -1;  ///< Its place in the crowd.
    /// Where it last put its object; none until it has its footing. Any other position comes from outside.
    std::optional<Vec3> shown;
    float heldUp = 0;       ///< Seconds for which it has hardly moved.
    float closest = 0;      ///< Metres from its goal, the nearest that it has been since it was last held up.
    float squeezeLeft = 0;  ///< Seconds for which it still keeps less room.
    bool slipping = false;  ///< Moved along its way by itself, through the others.
    float slipLeft = 0;
    int slips = 0;   ///< Times that it has slipped on this errand.
    int stalls = 0;  ///< Times that it has been held up near its goal without room.
};

/// While enabled, agents walk around its object. It suits a figure: it may move, and paths do not know of
/// it. It rests while an agent on the same object is enabled.
class NavigationObstacle final : public Component {
public:
    static void Describe(Schema<NavigationObstacle>& schema);

    float Radius() const { return radius; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    float radius = 0.4f;
    Handle<NavigationAgent> agent;
    int slot = -1;  ///< Its place in the crowd, while it does not rest.
    Vec3 held;      ///< Where it was held at the last update.
    /// Without an agent: the radius that it has in the crowd, and where that was worked out.
    float fitted = 0;
    std::optional<Vec3> fittedAt;
};

}  // namespace engine
