/*
 * Holds two small components that data uses to look after a scene: a sensor pulse timed by the
 * game's start and end, and a rebuild of the navigation surface on request.
 */
#include "agents/behaviours/SceneUpkeep.h"

#include "engine/data/Schema.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Sensor.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"

namespace agents {

void TimedSensorPulse::Describe(engine::Schema<TimedSensorPulse>& schema) {
    schema.Required("interval", &TimedSensorPulse::interval);
    schema.Required("sensor", &TimedSensorPulse::sensor);
}

void TimedSensorPulse::Start() {
    const auto& game = framework::GameStateObservables::Instance();
    // Another start replaces the running interval, so two rhythms never overlap. There is no
    // StartWith here: with an interval of 2 the first pulse comes about two seconds after the
    // start.
    game.ObserveGameStart()
        .SwitchMap([this] { return engine::Interval(interval); })
        .TakeUntil(game.ObserveGameEnd())
        .Subscribe(Lifetime(), [this] {
            // Tested at each pulse, as the sensor can disappear while the rhythm runs.
            if (sensor) sensor->Pulse();
        });
}

void UpdateNavmesh::Describe(engine::Schema<UpdateNavmesh>& schema) {
    schema.Method("Do", &UpdateNavmesh::Do);
}

void UpdateNavmesh::Do() const {
    engine::NavigationSurface::RebuildScene();
}

}  // namespace agents
