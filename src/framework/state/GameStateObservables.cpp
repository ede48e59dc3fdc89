/*
 * Turns the game's signals into streams and tracks from them whether a game is stopped, running or
 * paused. Start subscribes the hub to its own start, end, pause and unpause streams, and the stage
 * they set gates the frame ticks. Success and failure are passed on without touching the stage.
 */
#include "framework/state/GameStateObservables.h"

#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"

namespace framework {

void GameStateObservables::Describe(engine::Schema<GameStateObservables>& schema) {
    schema.Required("onGameStart", &GameStateObservables::onGameStart);
    schema.Required("onGameEnd", &GameStateObservables::onGameEnd);
    schema.Required("onGamePause", &GameStateObservables::onGamePause);
    schema.Required("onGameUnpause", &GameStateObservables::onGameUnpause);
    schema.Required("onGameFail", &GameStateObservables::onGameFail);
    schema.Required("onGameSuccess", &GameStateObservables::onGameSuccess);
}

GameStateObservables::Events GameStateObservables::ObserveGameStart() const {
    return stage == Stage::Running ? engine::Just(GameEventArguments()) : CreateObservableFor(onGameStart);
}

void GameStateObservables::Start() {
    // The stage is still Stopped here, so this takes the signal's stream with every later start,
    // not the single immediate event.
    ObserveGameStart().Subscribe(Lifetime(), [this] { stage = Stage::Running; });
    ObserveGameEnd().Subscribe(Lifetime(), [this] { stage = Stage::Stopped; });
    ObserveGamePause().Subscribe(Lifetime(), [this] {
        // A pause counts only while running; otherwise a pause and unpause after the end would set
        // a stopped game running.
        if (stage == Stage::Running) stage = Stage::Paused;
    });
    ObserveGameUnpause().Subscribe(Lifetime(), [this] {
        if (stage == Stage::Paused) stage = Stage::Running;
    });
}

GameStateObservables::Events GameStateObservables::CreateObservableFor(
    const engine::Asset<engine::Signal>& signal) {
    return signal ? signal->Observe() : Events();
}

engine::Stream<> GameStateObservables::InGame(engine::Phase phase) const {
    // The stream may outlive the hub, so the handle is tested before the stage is read.
    return engine::Every(phase).Filter([hub = engine::Handle<const GameStateObservables>(this)] {
        return hub && hub->stage == Stage::Running;
    });
}

engine::Stream<> GameStateObservables::ObserveGameUpdateEvery(int period) const {
    return engine::Every(engine::Phase::Update)
        .Filter([hub = engine::Handle<const GameStateObservables>(this), period,
                 updates = std::int64_t{0}]() mutable {
            // The counter comes last in the condition, so frames outside a running game are not
            // counted. With a period of 3, running updates 1, 4 and 7 pass. The period must not be
            // 0.
            return hub && hub->stage == Stage::Running && updates++ % period == 0;
        });
}

}  // namespace framework
