/*
 * Merges four save triggers into one stream and counts island loads in a property that new
 * subscribers can still read. The save trigger and the counter share one runtime slot behind the
 * static methods. The island load calls `RenewLoaded` when a game scene arrives and `NotifyLoaded`
 * once the state is back, which makes `Loaded` fire.
 */
#include "gathering/persistence/Persistency.h"

#include "engine/reactive/Application.h"
#include "framework/blackboards/Persistents.h"
#include "framework/state/GameStateObservables.h"

namespace gathering {

namespace {

struct Notifications {
    engine::Subject<> saveTrigger;
    /// Counts the island loads since the last renewal.
    std::unique_ptr<engine::Property<int>> loaded = std::make_unique<engine::Property<int>>();
};

}  // namespace

void Persistency::Describe(engine::Schema<Persistency>& schema) {
    schema.Method("TriggerSave", &Persistency::TriggerSave);
    schema.Method("DeleteKey", &Persistency::DeleteKey);
    schema.Method("Loaded", &Persistency::Loaded);
}

std::string Persistency::LevelPrefix() {
    return fmt::format("Level{}",
                       framework::Persistents::Instance().GetVariableValue<int>("CurrentLevelIndex"));
}

engine::Stream<> Persistency::ObserveSave() {
    return engine::Merge(
        engine::Application::ObserveQuit(),
        engine::Application::ObservePause().Filter([](bool paused) { return paused; }).AsUnit(),
        framework::GameStateObservables::Instance().ObserveGameSuccess().AsUnit(),
        engine::Slot<Notifications>().saveTrigger.Observe());
}

void Persistency::TriggerSave() {
    // Guarded, so that one saver's fault does not cost the others their save.
    engine::Slot<Notifications>().saveTrigger.EmitGuarded();
}

// The counter starts at 0 and the filter drops that value, so a subscriber that comes before the
// load waits for it.
engine::Stream<> Persistency::Loaded() {
    return engine::Slot<Notifications>()
        .loaded->Observe()
        .Filter([](int loads) { return loads > 0; })
        .AsUnit();
}

void Persistency::RenewLoaded() {
    engine::Slot<Notifications>().loaded = std::make_unique<engine::Property<int>>();
}

void Persistency::NotifyLoaded() {
    // A second load moves the count from 1 to 2, so subscribers to the same property get a new
    // value.
    engine::Property<int>& loads = *engine::Slot<Notifications>().loaded;
    loads.Set(loads.Get() + 1);
}

}  // namespace gathering
