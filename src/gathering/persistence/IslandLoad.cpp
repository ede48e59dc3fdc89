#include "agents/waves/EnemyWaveTimer.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timers.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Player.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/persistence/ServantPersister.h"

/// The progress that belongs to no single component: stock, servants, position, health and countdown.
namespace gathering {

namespace {

constexpr float kLoadDelay = 0.5f;

struct IslandWatch {
    /// The prefix of the island whose saved state is in the scene; none while one is being loaded.
    std::optional<std::string> restored;
    engine::Subscription pendingLoad;
};

void LoadIsland() {
    engine::Log::Info("[Persistency] - Loading {}", Persistency::LevelPrefix());
    // Each step on its own, so that the game starts whatever one of them meets.
    engine::Guard(nullptr, [] { Player::Instance().LoadResources(Persistency::PlayerResource); });
    engine::Guard(nullptr, [] { ServantPersister::Instance().Load(Persistency::ServantsKey()); });
    engine::Guard(nullptr, [] { MainPlayerCharacter::Instance().SetStartingPosition(); });
    engine::Guard(nullptr, [] {
        MainPlayerCharacter& figure = MainPlayerCharacter::Instance();
        figure.SetCurrentHealth(Persistency::Load(Persistency::MainPlayerCharHealth, figure.CurrentHealth()));
    });
    engine::Slot<IslandWatch>().restored = Persistency::LevelPrefix();
    Persistency::NotifyLoaded();
}

void SaveIsland() {
    // Before the load, or after sailing, the scene would put the wrong values under these keys.
    if (engine::Slot<IslandWatch>().restored != Persistency::LevelPrefix()) return;

    engine::Log::Info("[Persistency] - Saving  {}", Persistency::LevelPrefix());
    // Each step on its own, as in the load: one fault must not cost the others their save.
    engine::Guard(nullptr, [] { Player::Instance().SaveResources(Persistency::PlayerResource); });
    engine::Guard(nullptr, [] { ServantPersister::Instance().Save(Persistency::ServantsKey()); });
    engine::Guard(nullptr, [] {
        const MainPlayerCharacter& figure = MainPlayerCharacter::Instance();
        Persistency::Save(Persistency::MainPlayerCharPosition(), figure.Object().Position());
    });
    engine::Guard(nullptr, [] {
        Persistency::Save(Persistency::MainPlayerCharHealth, MainPlayerCharacter::Instance().CurrentHealth());
    });
    engine::Guard(nullptr, [] {
        const auto* timer = framework::TempVars::Instance().GetVariableValue<agents::EnemyWaveTimer*>(
            "CurrentEnemyWaveTimer");
        if (timer && !timer->IsDummyTimer())
            Persistency::Save(Persistency::CurrentEnemyWaveTimer, timer->remaining.Get());
    });
}

void OnSceneLoaded(const engine::SceneLoad& scene) {
    const bool isGame = scene.name.find("Game") != std::string::npos;
    const bool isLevel = scene.name.find("Level") != std::string::npos;
    if (!isGame && !isLevel) return;

    auto& watch = engine::Slot<IslandWatch>();
    watch.restored.reset();
    watch.pendingLoad.Dispose();
    if (isGame) Persistency::RenewLoaded();
    if (isLevel) engine::Timer(kLoadDelay).Subscribe(watch.pendingLoad.Begin(), LoadIsland);
}

}  // namespace

void Persistency::TriggerAutoLoad() {
    engine::Scenes::ObserveLoaded().Subscribe(engine::Lifespan::OfRuntime(), OnSceneLoaded);
    ObserveSave().Subscribe(engine::Lifespan::OfRuntime(), SaveIsland);
}

}  // namespace gathering
