/*
 * Runs the movement and the targeting that computer-driven characters share. AICharacter waits for
 * the game start and a short delay, then calls Init, which begins the periodic UpdateTarget, and
 * StartBehaviour, which the concrete behaviour supplies. Behaviours get their movement from Seek,
 * whose overloads differ only in the aim they hand to Steer.
 */
#include "agents/behaviours/BaseBehaviour.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Sensor.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"

namespace agents {

using framework::GameStateObservables;

namespace {
constexpr int kFramesPerAim = 10;
constexpr float kStartDelay = 0.5f;
}  // namespace

void BaseBehaviour::Describe(engine::Schema<BaseBehaviour>& schema) {
    schema.Required("agent", &BaseBehaviour::agent);
    schema.Required("obstacle", &BaseBehaviour::obstacle);
    schema.Field("targetCheckInterval", &BaseBehaviour::targetCheckInterval);
    schema.Method("StartBehaviour", &BaseBehaviour::StartBehaviour);
    schema.Method("StopBehaviour", &BaseBehaviour::StopBehaviour);
    schema.Method("OnDetected", &BaseBehaviour::OnDetected);
}

void BaseBehaviour::Init() {
    engine::Log::Info("[{}] - Initializing", Object().Name());
    CheckTargetEverySeconds();
}

// StartWith gives a first check at once instead of one interval later: with the default of 1,
// checks come at about 0, 1 and 2 seconds. They are bound to the component's lifetime and not to
// `stop`, so targets are still updated after StopBehaviour.
void BaseBehaviour::CheckTargetEverySeconds() {
    engine::Interval(targetCheckInterval).StartWith().Subscribe(Lifetime(), [this] { UpdateTarget(); });
}

engine::Stream<> BaseBehaviour::Seek(engine::GameObject& object) const {
    // Once the object is gone, the agent keeps its last destination.
    return Steer([goal = engine::Handle(&object)](engine::NavigationAgent& walker) {
        if (goal) walker.SetDestination(goal->Position());
    });
}

// The point is copied into the aim and stays fixed, whereas the overload for objects reads the
// position anew at each aim and so follows a moving goal.
engine::Stream<> BaseBehaviour::Seek(engine::Vec3 point) const {
    return Steer([point](engine::NavigationAgent& walker) { walker.SetDestination(point); });
}

// The switches below happen at the call, not on subscription, so build the stream only when the
// walk is about to begin.
engine::Stream<> BaseBehaviour::Steer(std::function<void(engine::NavigationAgent&)> aim) const {
    agent->SetEnabled(true);
    obstacle->SetEnabled(false);
    // Drops the old path, so that the agent does not walk on towards the previous goal until the
    // next aim.
    agent->ResetPath();
    return GameStateObservables::Instance()
        .ObserveGameUpdateEvery(kFramesPerAim)
        .Map([walker = agent, aim = std::move(aim)] {
            aim(*walker);
            return engine::Unit();
        });
}

void AICharacter::Describe(engine::Schema<AICharacter>& schema) {
    schema.Method("EnableBehaviour", &AICharacter::EnableBehaviour);
    schema.Method("DisableBehaviour", &AICharacter::DisableBehaviour);
}

void AICharacter::Start() {
    GameStateObservables::Instance()
        .ObserveGameStart()
        .Delay(engine::Timer(kStartDelay))
        .Subscribe(Lifetime(), [this] { EnableBehaviour(); });
}

void AICharacter::EnableBehaviour() const {
    // The lookup is by base type, so whichever behaviour sits on the object is the one that
    // starts. Init goes first, so a target may already be set when StartBehaviour begins to
    // observe it.
    auto& behaviour = Object().RequireComponent<BaseBehaviour>();
    behaviour.Init();
    behaviour.StartBehaviour();
}

void AICharacter::DisableBehaviour() const {
    Object().RequireComponent<BaseBehaviour>().StopBehaviour();
}

}  // namespace agents
