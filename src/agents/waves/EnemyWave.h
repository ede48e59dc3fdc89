#pragma once

#include <memory>
#include <vector>

#include "engine/data/Event.h"
#include "engine/scene/Component.h"

namespace agents {

class EnemyWaveTimer;
class Spawner;

struct EnemyWaveCountdownStarted {
    float Countdown = 0;  ///< The wave's own delay in seconds, also when a restored countdown runs.
};

struct EnemyWaveFinished {};

/// One wave: its trigger starts a countdown, the countdown sends the soldiers, and the last soldier's defeat
/// finishes it. It publishes "CurrentEnemyWaveTimer" and "ActiveEnemyWave" on `TempVars`.
class EnemyWave final : public engine::Component {
public:
    static void Describe(engine::Schema<EnemyWave>& schema);

    /// Any wave, at each game start and again when its countdown starts.
    static engine::Stream<engine::Handle<EnemyWave>> OnWaveEnabled();
    static engine::Stream<engine::Handle<EnemyWave>> OnWaveFinished();

    /// Its first finish after the subscription.
    engine::Stream<EnemyWaveFinished> ObserveFinish() const { return waveFinished.Observe().First(); }
    engine::Stream<EnemyWaveCountdownStarted> ObserveCountdownStarted() const {
        return countdownStarted.Observe();
    }
    /// The soldiers still to be defeated.
    int TotalSoldier() const { return totalSoldier; }

    void EnableTrigger();
    void StartTimer();

private:
    void Start() override;
    /// The countdown's length: what a save left of one, else the wave's own.
    float Delay() const;
    void StartWave();
    void CountDefeat();
    void Finish();

    float delayAfterTriggered = 0;
    std::vector<engine::Handle<Spawner>> spawners;  ///< Left empty: those on its own object.
    engine::Event<> WaveCompleted;

    engine::Subject<EnemyWaveFinished> waveFinished;
    engine::Subject<EnemyWaveCountdownStarted> countdownStarted;
    std::shared_ptr<EnemyWaveTimer> timer;
    int totalSoldiersInWave = 0;
    int totalSoldier = 0;
};

}  // namespace agents
