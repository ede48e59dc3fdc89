#pragma once

#include <memory>

#include "engine/data/Json.h"
#include "engine/reactive/Subject.h"

namespace engine {
template <class T>
class Schema;
}

namespace agents {

/// The countdown to a wave, in seconds. One that was never started is a placeholder; that is what data makes.
/// The temporary variable "CurrentEnemyWaveTimer" holds one by `shared_ptr`.
class EnemyWaveTimer final : public engine::Tracked {
public:
    static void Describe(engine::Schema<EnemyWaveTimer>& schema);

    explicit EnemyWaveTimer(float duration = 0) : remaining(duration), duration(duration) {}

    /// Counts down on the frames of the game until it ends, also below zero.
    void Start();
    bool IsDummyTimer() const { return dummy; }

    /// 0 for a timer without duration.
    float NormalizedRemaining() const { return Normalize(remaining.Get(), duration); }
    /// The current value at once, then every change.
    engine::Stream<float> ObserveRemaining() const { return remaining.Observe(); }
    engine::Stream<float> ObserveNormalizedRemaining() const;
    /// Once, when nothing remains.
    engine::Stream<> ObserveCompleted() const;

    engine::Property<float> remaining;
    bool Paused = false;

private:
    static float Normalize(float seconds, float duration) { return duration > 0 ? seconds / duration : 0; }

    float duration;
    bool dummy = true;
    engine::Subscription ticking;
};

}  // namespace agents
