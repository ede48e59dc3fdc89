#pragma once

#include "engine/graph/Signal.h"
#include "framework/state/Singletons.h"

namespace framework {

/// Where the game stands. The graphs raise six signals; the hub offers them as streams, and offers ticks that
/// pass only while a game runs. A hub without signals stays silent.
class GameStateObservables final : public GenericSingleton<GameStateObservables> {
public:
    using GameEventArguments = engine::SignalRaise;
    using Events = engine::Stream<GameEventArguments>;

    static void Describe(engine::Schema<GameStateObservables>& schema);

    /// Asked for while a game runs: one empty event at once, and no more. Otherwise: every later start.
    Events ObserveGameStart() const;
    Events ObserveGameEnd() const { return CreateObservableFor(onGameEnd); }
    Events ObserveGamePause() const { return CreateObservableFor(onGamePause); }
    Events ObserveGameUnpause() const { return CreateObservableFor(onGameUnpause); }
    Events ObserveGameSuccess() const { return CreateObservableFor(onGameSuccess); }
    Events ObserveGameFail() const { return CreateObservableFor(onGameFail); }
    /// Started, and neither paused nor ended since.
    bool Running() const { return stage == Stage::Running; }

    engine::Stream<> ObserveGameUpdate() const { return InGame(engine::Phase::Update); }
    /// The first of every `period` updates while a game runs, counted from the subscription. One step, where
    /// a filter after `ObserveGameUpdate` would be one more record to visit in every frame.
    engine::Stream<> ObserveGameUpdateEvery(int period) const;
    engine::Stream<> ObserveGameFixedUpdate() const { return InGame(engine::Phase::PhysicsTick); }
    engine::Stream<> ObserveGameLateUpdate() const { return InGame(engine::Phase::LateUpdate); }

private:
    enum class Stage { Stopped, Running, Paused };

    void Start() override;
    static Events CreateObservableFor(const engine::Asset<engine::Signal>& signal);
    engine::Stream<> InGame(engine::Phase phase) const;

    engine::Asset<engine::Signal> onGameStart;
    engine::Asset<engine::Signal> onGameEnd;
    engine::Asset<engine::Signal> onGamePause;
    engine::Asset<engine::Signal> onGameUnpause;
    engine::Asset<engine::Signal> onGameFail;
    engine::Asset<engine::Signal> onGameSuccess;
    Stage stage = Stage::Stopped;
};

}  // namespace framework
