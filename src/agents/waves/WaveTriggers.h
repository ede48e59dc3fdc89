#pragma once

#include "engine/reactive/Stream.h"
#include "engine/scene/Component.h"

namespace buildings {
class Building;
}

namespace agents {

class EnemyWave;

/// Starts the countdown of the wave on its object, once. It stays disabled until that wave enables it.
class BaseEnemyWaveTrigger : public engine::Component {
public:
    BaseEnemyWaveTrigger() { SetEnabled(false); }

protected:
    virtual engine::Stream<> ObserveTrigger() const = 0;

private:
    void Start() override;
};

/// Some seconds into the game.
class TimeTrigger final : public BaseEnemyWaveTrigger {
public:
    static void Describe(engine::Schema<TimeTrigger>& schema);

private:
    engine::Stream<> ObserveTrigger() const override;

    float time = 0;
};

/// Some seconds after another wave has finished.
class EnemyWaveTrigger final : public BaseEnemyWaveTrigger {
public:
    static void Describe(engine::Schema<EnemyWaveTrigger>& schema);

private:
    engine::Stream<> ObserveTrigger() const override;

    engine::Handle<EnemyWave> waveToObserve;
    float triggerDelay = 0;
};

/// Some seconds after a building is complete.
class BuildingTrigger final : public BaseEnemyWaveTrigger {
public:
    static void Describe(engine::Schema<BuildingTrigger>& schema);

private:
    engine::Stream<> ObserveTrigger() const override;

    engine::Handle<buildings::Building> building;
    float delay = 0;
};

}  // namespace agents
