/*
 * Waits for a condition and then starts the countdown of the wave on the same object. The base
 * class owns the waiting and the start, and a derived trigger supplies only the stream that says
 * when.
 */
#include "agents/waves/WaveTriggers.h"

#include "agents/waves/EnemyWave.h"
#include "buildings/sites/Building.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"

namespace agents {

void BaseEnemyWaveTrigger::Start() {
    // ObserveTrigger is called at the game's start, so delays count from there. First ends the
    // whole chain after one signal, so a later game start can't restart the countdown.
    framework::GameStateObservables::Instance()
        .ObserveGameStart()
        .FlatMap([this] { return ObserveTrigger(); })
        .First()
        .Subscribe(Lifetime(), [this] { Object().RequireComponent<EnemyWave>().StartTimer(); });
}

void TimeTrigger::Describe(engine::Schema<TimeTrigger>& schema) {
    schema.Field("time", &TimeTrigger::time);
}

engine::Stream<> TimeTrigger::ObserveTrigger() const {
    return engine::Timer(time);
}

void EnemyWaveTrigger::Describe(engine::Schema<EnemyWaveTrigger>& schema) {
    schema.Required("waveToObserve", &EnemyWaveTrigger::waveToObserve);
    schema.Field("triggerDelay", &EnemyWaveTrigger::triggerDelay);
}

engine::Stream<> EnemyWaveTrigger::ObserveTrigger() const {
    // Only a finish after this subscription counts, and the delay runs from that finish.
    return waveToObserve->ObserveFinish().AsUnit().Delay(engine::Timer(triggerDelay));
}

void BuildingTrigger::Describe(engine::Schema<BuildingTrigger>& schema) {
    schema.Required("building", &BuildingTrigger::building);
    schema.Field("delay", &BuildingTrigger::delay);
}

engine::Stream<> BuildingTrigger::ObserveTrigger() const {
    // First drops later completions of the same building.
    return building->ObserveBuildCompleted().First().Delay(engine::Timer(delay));
}

}  // namespace agents
