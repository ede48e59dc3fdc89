#pragma once

#include "engine/graph/State.h"

namespace engine {

class NavigationAgent;

/// An action that walks the graph's object with its `NavigationAgent`, and stops it at the end.
class MovementTask : public ActionTask {
public:
    static void Describe(Schema<MovementTask>& schema);

protected:
    NavigationAgent& Walker() const { return *walker; }
    void OnExecute() override;
    void OnStop() override;
    /// Counts the frame's time; true once the wait is over.
    bool Waited();

    float wait = 0;  ///< Seconds until the next destination.

private:
    Input<float> speed;  ///< Unset, the agent keeps its own.
    Handle<NavigationAgent> walker;
};

/// Strolls from one random point to the next, with a pause at each, for as long as its state lasts. The
/// points lie around the place where the graph first started, so a figure that was drawn away comes back.
class Wander final : public MovementTask {
public:
    static void Describe(Schema<Wander>& schema);

private:
    void OnInit() override;
    void OnUpdate() override;

    Input<float> radius{5};
    Input<float> minPause{1};
    Input<float> maxPause{3};
    Vec3 home;
};

/// Runs from the target, along the shore if need be. Ends at `fledDistance` from it, or when it is gone.
class Flee final : public MovementTask {
public:
    static void Describe(Schema<Flee>& schema);

private:
    void OnUpdate() override;
    Vec3 Refuge(Vec3 threat) const;

    Input<GameObject*> target;
    Input<float> fledDistance{10};
    Input<float> lookAhead{4};  ///< How far off it picks the point to run to.
};

/// Runs after the target. Ends within `stopDistance` of it, beyond `giveUpDistance`, or when it is gone.
class Chase final : public MovementTask {
public:
    static void Describe(Schema<Chase>& schema);

private:
    void OnUpdate() override;

    Input<GameObject*> target;
    Input<float> stopDistance{1};
    Input<float> giveUpDistance;  ///< Unset, it never gives up.
};

/// Whether the target is within `maxDistance` and the angle of view, or so near that it is noticed from any
/// side. Nothing blocks the view.
class CanSee final : public ConditionTask {
public:
    static void Describe(Schema<CanSee>& schema);

private:
    bool OnCheck() override;

    Input<GameObject*> target;
    Input<float> maxDistance{10};
    Input<float> viewAngle{360};  ///< Degrees from one edge of the view to the other.
    Input<float> awarenessDistance{0};
};

}  // namespace engine
