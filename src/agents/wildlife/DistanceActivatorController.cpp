/*
 * Polls the activators on its object at a fixed interval during a game and passes each the answer
 * to its own question. It keeps no state of who is on or off.
 */
#include "agents/wildlife/DistanceActivatorController.h"

#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"

namespace agents {

using framework::GameStateObservables;

void DistanceActivatorController::Describe(engine::Schema<DistanceActivatorController>& schema) {
    schema.Field("checkTime", &DistanceActivatorController::checkTime);
}

void DistanceActivatorController::Awake() {
    // The list is gathered once, so an activator added to the object later is not asked.
    for (auto* activator : Object().GetComponents<IDistanceActivator>())
        distanceActivators.emplace_back(activator);
    // The game's end stops only the inner interval; the outer stream lives on and begins a new one
    // at the next start.
    GameStateObservables::Instance()
        .ObserveGameStart()
        .SwitchMap([this] {
            return engine::Interval(checkTime).TakeUntil(GameStateObservables::Instance().ObserveGameEnd());
        })
        .Subscribe(Lifetime(), [this] { OnNext(); });
}

void DistanceActivatorController::OnNext() const {
    for (const auto& activator : distanceActivators) {
        // The same call comes again on every check, ten times a second at 0.1, so activators must
        // put up with repeats.
        if (activator) activator->ShouldBeActivated() ? activator->Activate() : activator->Deactivate();
    }
}

}  // namespace agents
