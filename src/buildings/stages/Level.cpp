/*
 * Sets up an island's building stages and resource sources after the save has loaded. SetUp hides
 * the stages, lets UpdateBuildings show the earned ones if a servant has been produced, places the
 * sources, rebuilds navigation over the result and only then reports the level as loaded. From
 * there each completed stage raises a shared count, which decides how far the stages are shown.
 */
#include "buildings/stages/Level.h"

#include <algorithm>

#include "buildings/sites/Building.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/Template.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "gathering/resources/ResourceInstantiationPoint.h"

namespace buildings {

void Level::BuildingOrder::Describe(engine::Schema<BuildingOrder>& schema) {
    schema.Field("Buildings", &BuildingOrder::Buildings);
}

void Level::BuildingOrder::Enable() {
    if (!std::exchange(enabled, true)) SetVisible(true);
}

void Level::BuildingOrder::SetVisible(bool visible) const {
    for (const auto& site : Buildings) {
        if (site) visible ? site->Activate() : site->Deactivate();
    }
}

engine::Stream<> Level::BuildingOrder::ObserveComplete() const {
    std::vector<engine::Stream<>> completions;
    for (const auto& site : Buildings) {
        // First is needed because a site's completion stream does not end by itself, and WhenAll
        // waits for its inputs to end.
        if (site) completions.push_back(site->ObserveBuildCompleted().First());
    }
    return engine::WhenAll(completions);
}

void Level::ResourceInstantiationSetting::Describe(engine::Schema<ResourceInstantiationSetting>& schema) {
    schema.Required("interactableResource", &ResourceInstantiationSetting::interactableResource);
    schema.Required("Count", &ResourceInstantiationSetting::Count);
}

void Level::Describe(engine::Schema<Level>& schema) {
    schema.Field("buildingOrders", &Level::buildingOrders);
    schema.Field("resourceSettings", &Level::resourceSettings);
    schema.Method("ObserveLoaded", &Level::ObserveLoaded);
    schema.Method("UpdateBuildings", &Level::UpdateBuildings);
    schema.Method("BuiltBuildingCount", &Level::BuiltBuildingCount);
}

void Level::UpdateBuildings() {
    for (std::size_t i = 0; i < buildingOrders.size(); ++i) {
        BuildingOrder& stage = buildingOrders[i];
        // A stage that is already complete counts during this very call, so the test below sees
        // the raised count. With three stages and only the first complete, the count becomes 1 at
        // index 0; index 1 is then shown and index 2 stays hidden.
        if (!std::exchange(stage.counting, true))
            stage.ObserveComplete().Subscribe(Lifetime(), [this] { CountStage(); });
        stage.SetVisible(i <= builtBuildingCount);
    }
}

void Level::Start() {
    gathering::Persistency::Loaded().Subscribe(Lifetime(), [this] { SetUp(); });
}

void Level::SetUp() {
    engine::Log::Info("[Level] Initializing level");
    for (const BuildingOrder& stage : buildingOrders) stage.SetVisible(false);
    if (framework::Persistents::Instance().GetVariableValue<bool>(
            framework::GlobalBlackboardConstants::Persistents::ProducedServant))
        UpdateBuildings();

    for (const auto& [source, count] : resourceSettings) {
        for (int i = 0; i < count; ++i) Place(*source);
    }
    engine::NavigationSurface::RebuildScene();
    loaded.Emit();
}

void Level::CountStage() {
    ++builtBuildingCount;
    // After the last of three stages the count is 3 and the index is held at 2. That stage was
    // enabled when the count reached 2, so Enable does nothing.
    buildingOrders[std::min(builtBuildingCount, buildingOrders.size() - 1)].Enable();
}

void Level::Place(const engine::Template& source) const {
    engine::GameObject& made = source.Instantiate();
    try {
        gathering::ResourceInstantiationPoint::WarpToRandom(
            made.RequireComponent<gathering::CollectableInteractableResource>());
    } catch (const std::exception& error) {
        // A source that cannot be placed is reported and removed, and the set-up goes on with the
        // next one.
        engine::Faults::Report(this, error.what());
        made.DestroyNow();
    }
}

}  // namespace buildings
