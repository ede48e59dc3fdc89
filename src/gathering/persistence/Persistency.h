#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/Stream.h"
#include "engine/storage/SaveStore.h"

namespace gathering {

/// The saved game as the game sees it: values by key, when to save, and when the island's state is back.
class Persistency {
public:
    static constexpr auto ToolsKey = "Tools";
    static constexpr auto MainPlayerCharHealth = "MainPlayerCharHealth";
    static constexpr auto PlayerResource = "PlayerResource";
    static constexpr auto CurrentEnemyWaveTimer = "CurrentEnemyWaveTimer";

    static void Describe(engine::Schema<Persistency>& schema);

    template <class T>
    static void Save(std::string_view key, const T& value) {
        engine::SaveStore::Save(key, value);
    }
    template <class T>
    static T Load(std::string_view key, T defaultValue) {
        return engine::SaveStore::Load<T>(key).value_or(std::move(defaultValue));
    }
    static void DeleteKey(std::string_view key) { engine::SaveStore::Delete(key); }

    /// "Level1" on the first island.
    static std::string LevelPrefix();
    static std::string ServantsKey() { return LevelPrefix() + "Servants"; }
    static std::string MainPlayerCharPosition() { return LevelPrefix() + "MainPlayerCharPosition"; }

    /// When to save: on quitting, on going to the background, on a game's success, and on `TriggerSave`.
    static engine::Stream<> ObserveSave();
    static void TriggerSave();

    /// The island's saved state is back. A late subscriber is told at once.
    static engine::Stream<> Loaded();

    /// A start-up hook: from now on each island is loaded shortly after its scene, and saved when asked to.
    static void TriggerAutoLoad();

    /// For the island load only. After a renewal, earlier subscribers of `Loaded` hear nothing more.
    static void RenewLoaded();
    static void NotifyLoaded();
};

}  // namespace gathering
