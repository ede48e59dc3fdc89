#pragma once

#include <memory>
#include <vector>

#include "buildings/costs/UpgradeLevel.h"
#include "buildings/usable/BaseInteractableBuilding.h"
#include "gathering/persistence/Persistent.h"
#include "interface/hud/IRequirementPanelOwner.h"

namespace buildings {

/// A building with levels. The stats of the other components on its object follow its level. Its object's
/// name and persistent id name its prices on the `BuildingUpgradeRequirements` blackboard.
class UpgradeBuilding final : public BaseInteractableBuilding,
                              public gathering::IResourceConsumer,
                              public interface::IRequirementPanelOwner,
                              public gathering::IPersistent,
                              public IUpgradable {
public:
    static void Describe(engine::Schema<UpgradeBuilding>& schema);

    int CurrentLevel() const override { return level ? level->CurrentLevel() : 0; }
    /// The current level at once, then every change.
    engine::Stream<int> ObserveLevel() const { return Counter().ObserveLevel(); }
    bool HasUpgrade() const { return level && level->HasUpgrade(); }
    /// The price of the next level; empty at the last one.
    gathering::ResourceList Requirements() const override { return Counter().Requirements(); }
    engine::Stream<> ObserveClose() const override { return {}; }

    /// These throw `DoesNotHaveAnyUpgrade` at the last level.
    gathering::PaymentCheck CanConsume(const gathering::IResourceOwner& resourceOwner) override;
    /// Does nothing when the owner cannot pay.
    void Consume(gathering::IResourceOwner& resourceOwner, const gathering::Resource* resource) override;

    bool ShowSaveNotification() const override { return true; }
    engine::Stream<> ObserveSave() override;
    void Save(const std::string& key) override;
    void Load(const std::string& key) override;

private:
    void Awake() override;
    Upgrade::Level& Counter() const;
    void ShowLevel(int shown) const;

    std::vector<engine::Handle<engine::GameObject>> levelBuildings;  ///< The look of each level.
    std::unique_ptr<Upgrade::Level> level;
};

}  // namespace buildings
