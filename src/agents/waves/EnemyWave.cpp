/*
 * Takes a wave from its countdown to its last defeat. When the game starts, the wave enables the
 * trigger on its object; the trigger calls StartTimer, the timer's end calls StartWave, and each
 * soldier's depletion reaches CountDefeat until the count runs out and Finish reports it. Start
 * has to sum up the soldiers before that chain begins, because StartWave refills its counter from
 * the sum. Other code follows along through two variables on TempVars, two streams shared by all
 * waves, and the streams of the single wave.
 */
#include "agents/waves/EnemyWave.h"

#include "agents/waves/EnemyWaveTimer.h"
#include "agents/waves/Spawner.h"
#include "agents/waves/WaveTriggers.h"
#include "engine/core/Log.h"
#include "framework/blackboards/Accessors.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/Character.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/resources/Health.h"

namespace agents {

using engine::Handle;
using framework::GameStateObservables;
using framework::TempVars;
using gathering::Persistency;

namespace {

// One pair of subjects serves all waves, so each event carries the handle of the wave that it is
// about.
struct WaveEvents {
    engine::Subject<Handle<EnemyWave>> enabled;
    engine::Subject<Handle<EnemyWave>> finished;
};

}  // namespace

void EnemyWave::Describe(engine::Schema<EnemyWave>& schema) {
    schema.Field("delayAfterTriggered", &EnemyWave::delayAfterTriggered);
    schema.Field("spawners", &EnemyWave::spawners);
    schema.Field("WaveCompleted", &EnemyWave::WaveCompleted);
    schema.Method("OnWaveEnabled", &EnemyWave::OnWaveEnabled);
    schema.Method("OnWaveFinished", &EnemyWave::OnWaveFinished);
    schema.Method("ObserveCountdownStarted", &EnemyWave::ObserveCountdownStarted);
    schema.Method("TotalSoldier", &EnemyWave::TotalSoldier);
    schema.Method("EnableTrigger", &EnemyWave::EnableTrigger);
    schema.Method("StartTimer", &EnemyWave::StartTimer);
}

engine::Stream<Handle<EnemyWave>> EnemyWave::OnWaveEnabled() {
    return engine::Slot<WaveEvents>().enabled.Observe();
}

engine::Stream<Handle<EnemyWave>> EnemyWave::OnWaveFinished() {
    return engine::Slot<WaveEvents>().finished.Observe();
}

void EnemyWave::Start() {
    if (spawners.empty()) {
        for (Spawner* spawner : Object().GetComponents<Spawner>()) spawners.emplace_back(spawner);
    }
    if (spawners.empty()) engine::Log::Warning("[EnemyWave] No spawners found for wave");
    // A negative count adds nothing, and the sum stops at the limit instead of wrapping: counts of
    // 5, -2 and 3 give 8 soldiers.
    for (const auto& spawner : spawners) {
        totalSoldiersInWave = engine::SaturatingAdd(totalSoldiersInWave, std::max(spawner->Count(), 0));
    }
    totalSoldier = totalSoldiersInWave;
    GameStateObservables::Instance().ObserveGameStart().Subscribe(Lifetime(), [this] { EnableTrigger(); });
}

void EnemyWave::EnableTrigger() {
    // A wave without a trigger is announced all the same; its countdown then waits for someone to
    // call StartTimer.
    if (auto* trigger = Object().GetComponent<BaseEnemyWaveTrigger>()) trigger->SetEnabled(true);
    engine::Slot<WaveEvents>().enabled.Emit(this);
}

float EnemyWave::Delay() const {
    // Reading uses the saved time up, so a second call falls back on the wave's own delay. The
    // configured minimum applies to both: with a minimum of 5, a saved 12 stays 12 and a saved 2
    // becomes 5.
    const float saved = Persistency::Load(Persistency::CurrentEnemyWaveTimer, delayAfterTriggered);
    Persistency::DeleteKey(Persistency::CurrentEnemyWaveTimer);
    return std::max(saved,
                    framework::GameConfigs::Instance().GetVariableValue<float>("MinEnemyWaveTimerDuration"));
}

void EnemyWave::StartTimer() {
    timer = std::make_shared<EnemyWaveTimer>(Delay());
    TempVars::Instance().SetVariableValue("CurrentEnemyWaveTimer", timer);
    // The timer reports its current value on subscription, so a length of zero or less runs
    // StartWave right here, before the lines below.
    timer->ObserveCompleted()
        .TakeUntil(GameStateObservables::Instance().ObserveGameEnd())
        .Subscribe(Lifetime(), [this] { StartWave(); });
    timer->Start();
    engine::Slot<WaveEvents>().enabled.Emit(this);
    countdownStarted.Emit({delayAfterTriggered});
}

void EnemyWave::StartWave() {
    // What a save kept of this countdown must not become the length of the next.
    Persistency::DeleteKey(Persistency::CurrentEnemyWaveTimer);
    // The full sum has to stand before the first copy appears. Counting up while spawning would
    // let an early defeat finish the wave with soldiers still to come.
    totalSoldier = totalSoldiersInWave;
    for (const auto& spawner : spawners) {
        // Each soldier counts once, at its first depletion; three soldiers take the counter from 3
        // through 2 and 1 to 0.
        spawner->Spawn<gathering::Character>()
            .TakeUntil(GameStateObservables::Instance().ObserveGameEnd())
            .FlatMap([](const Handle<gathering::Character>& soldier) {
                return ObserveDepletion(soldier->Object().RequireComponent<gathering::Health>()).First();
            })
            .Subscribe(Lifetime(), [this] { CountDefeat(); });
    }
    // A timer that was never started counts as a dummy, which tells readers of the variable that
    // no countdown is running.
    TempVars::Instance().SetVariableValue("CurrentEnemyWaveTimer", std::make_shared<EnemyWaveTimer>());
    // If all soldiers fell during the loop above, CountDefeat has already called Finish and
    // neither branch may run: the first would publish a finished wave as active, the second would
    // finish it again. A wave without soldiers gets no defeat to count, so it finishes here.
    if (totalSoldier > 0) {
        TempVars::Instance().SetVariableValue("ActiveEnemyWave", Handle<EnemyWave>(this));
    } else if (totalSoldiersInWave == 0) {
        Finish();
    }
}

void EnemyWave::CountDefeat() {
    if (--totalSoldier <= 0) Finish();
}

void EnemyWave::Finish() {
    // The variable is cleared before waveFinished goes out, because a following wave may start on
    // that signal and must not have its own entry wiped.
    engine::Slot<WaveEvents>().finished.Emit(this);
    WaveCompleted.Invoke();
    TempVars::Instance().SetVariableValue("ActiveEnemyWave", Handle<EnemyWave>());
    waveFinished.Emit();
}

}  // namespace agents
