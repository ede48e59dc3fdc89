#pragma once

#include "buildings/costs/UpgradeLevel.h"
#include "buildings/usable/BaseInteractableBuilding.h"
#include "framework/blackboards/HybridVariable.h"

namespace engine {
class Template;
}

namespace buildings {

/// The shop that sells servants of one kind, up to its upkeep.
class ServantSpawner final : public BaseInteractableBuilding,
                             public IUpgradableStatOwner,
                             public gathering::IResourceConsumer {
public:
    static void Describe(engine::Schema<ServantSpawner>& schema);

    /// The live servants of the shop's kind.
    int CurrentPopulation() const;
    int UpKeep() const { return upkeep.Value(); }
    const engine::Asset<engine::Template>& ServantTemplate() const { return servantTemplate; }
    engine::Handle<engine::GameObject> InstantiatePoint() const { return instantiatePoint; }
    /// The price of one servant. The entries are replaced at each change of the level.
    gathering::ResourceList Requirements() const { return price.List(); }

    void UpgradeStats(const IUpgradable& upgradable) override;
    /// Throws `NotEnoughUpkeep` when no more may live.
    gathering::PaymentCheck CanConsume(const gathering::IResourceOwner& resourceOwner) override;
    /// Pays and makes a servant, without a check of its own.
    void Consume(gathering::IResourceOwner& resourceOwner, const gathering::Resource* resource) override;

private:
    void Awake() override;
    void UpdateRequirements() { price = Price(requirements.Value()); }

    engine::Asset<engine::Template> servantTemplate;
    engine::Handle<engine::GameObject> instantiatePoint;
    framework::HybridVariable<RequirementPairCollection> requirements{
        RequirementPairCollection{{{"Coin", 3}}}};
    framework::HybridVariable<int> upkeep;

    Price price;
};

}  // namespace buildings
