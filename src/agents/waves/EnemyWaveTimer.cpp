/*
 * Takes the frame time off one property while a game runs, and derives both the normalized share
 * and the completion from it. Whoever subscribes late still gets the current value first.
 */
#include "agents/waves/EnemyWaveTimer.h"

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "framework/state/GameStateObservables.h"

namespace agents {

void EnemyWaveTimer::Describe(engine::Schema<EnemyWaveTimer>& schema) {
    schema.Method("IsDummyTimer", &EnemyWaveTimer::IsDummyTimer);
    schema.Method("NormalizedRemaining", &EnemyWaveTimer::NormalizedRemaining);
}

void EnemyWaveTimer::Start() {
    dummy = false;
    // Nothing needs to tick here: the remaining time is already at or below zero, so
    // ObserveCompleted fires on subscription.
    if (duration <= 0) return;
    const auto& game = framework::GameStateObservables::Instance();
    game.ObserveGameUpdate().TakeUntil(game.ObserveGameEnd()).Subscribe(ticking.Begin(this), [this] {
        if (!Paused) remaining.Set(remaining.Get() - engine::Clock::DeltaTime());
    });
}

engine::Stream<float> EnemyWaveTimer::ObserveNormalizedRemaining() const {
    return ObserveRemaining().Map(
        [duration = duration](float seconds) { return Normalize(seconds, duration); });
}

engine::Stream<> EnemyWaveTimer::ObserveCompleted() const {
    // The value keeps falling after zero, and First keeps those later changes from completing the
    // countdown again.
    return ObserveRemaining().Filter([](float seconds) { return seconds <= 0; }).First().AsUnit();
}

}  // namespace agents
