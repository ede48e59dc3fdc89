#pragma once

#include "engine/scene/GameObject.h"

namespace engine {
class NavigationAgent;
class NavigationObstacle;
class Sensor;
}  // namespace engine

namespace agents {

/// What moves a computer-driven character over the navigation surface; `AICharacter` sets it going.
class BaseBehaviour : public engine::Component {
public:
    static void Describe(engine::Schema<BaseBehaviour>& schema);

    /// Starts one more periodic target check, whether or not a game runs.
    void Init();
    virtual void StartBehaviour() = 0;
    void StopBehaviour() const { stop.Emit(); }

    /// Data wires the character's sensor to this: being sensed is what counts as arriving.
    void OnDetected(engine::GameObject& object, engine::Sensor*) const { detected.Emit(object); }

protected:
    virtual void UpdateTarget() = 0;

    /// Sets the agent free at once, and steers it for as long as the stream is subscribed.
    engine::Stream<> Seek(engine::GameObject& object) const;
    engine::Stream<> Seek(engine::Vec3 point) const;

    /// Each detection of an object whose nearest T, on itself or above, is the one that `wanted` gives.
    template <class T, class F>
    engine::Stream<> ObserveReached(F wanted) const {
        return detected.Observe()
            .Filter([wanted](const engine::Handle<engine::GameObject>& object) {
                const T* found = object->GetComponentInParents<T>();
                return found && found == wanted();
            })
            .AsUnit();
    }

    engine::Handle<engine::NavigationAgent> agent;
    engine::Handle<engine::NavigationObstacle> obstacle;
    engine::Subject<> stop;

private:
    engine::Stream<> Steer(std::function<void(engine::NavigationAgent&)> aim) const;
    void CheckTargetEverySeconds();

    float targetCheckInterval = 1;
    engine::Subject<engine::Handle<engine::GameObject>> detected;
};

namespace targeted {

/// A behaviour that follows one target of a kind.
template <class TargetType>
class BaseBehaviour : public agents::BaseBehaviour {
protected:
    /// The target to follow, or null.
    virtual TargetType* CheckTarget() = 0;
    /// The point that the agent heads for.
    virtual engine::Vec3 TargetPosition() const { return target.Get()->Object().Position(); }

    engine::Stream<> ObserveReachedTarget() const {
        return ObserveReached<TargetType>([this] { return target.Get().Get(); });
    }

    engine::Property<engine::Handle<TargetType>> target;

private:
    void UpdateTarget() final { target.Set(CheckTarget()); }
};

}  // namespace targeted

/// Starts the behaviour on its object half a second into each game.
class AICharacter final : public engine::Component {
public:
    static void Describe(engine::Schema<AICharacter>& schema);

    void EnableBehaviour() const;
    void DisableBehaviour() const;

private:
    void Start() override;
};

}  // namespace agents
