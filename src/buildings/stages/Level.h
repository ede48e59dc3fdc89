#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "framework/loading/ILoadable.h"

namespace engine {
class Template;
}

namespace buildings {

class Building;

/// Sets an island up once the saved game is back, and offers its sites in stages: each stage that is complete
/// shows the next. The sites are active in data, so that they have woken and loaded before they are hidden.
class Level final : public engine::Component, public framework::ILoadable {
public:
    /// One stage.
    struct BuildingOrder {
        static void Describe(engine::Schema<BuildingOrder>& schema);

        /// Shows the sites, the first time only.
        void Enable();
        void SetVisible(bool visible) const;
        /// One event, once every site has been completed.
        engine::Stream<> ObserveComplete() const;

        std::vector<engine::Handle<Building>> Buildings;
        bool enabled = false;
        bool counting = false;
    };

    /// Sources that the set-up puts on free instantiation points.
    struct ResourceInstantiationSetting {
        static void Describe(engine::Schema<ResourceInstantiationSetting>& schema);

        engine::Asset<engine::Template> interactableResource;
        int Count = 0;
    };

    static void Describe(engine::Schema<Level>& schema);

    /// After each set-up. It neither replays nor ends.
    engine::Stream<> ObserveLoaded() const override { return loaded.Observe(); }
    bool Enabled() const override { return true; }

    /// Shows the stages earned so far, and from now on each further one. The set-up does so itself once the
    /// player has produced a servant. However often it is called, a stage counts once.
    void UpdateBuildings();
    /// The stages completed since `UpdateBuildings` was first called, those complete before included.
    int BuiltBuildingCount() const { return static_cast<int>(builtBuildingCount); }

private:
    void Start() override;
    void SetUp();
    void CountStage();
    void Place(const engine::Template& source) const;

    std::vector<BuildingOrder> buildingOrders;
    std::vector<ResourceInstantiationSetting> resourceSettings;

    std::size_t builtBuildingCount = 0;
    engine::Subject<> loaded;
};

}  // namespace buildings
