#pragma once

#include "buildings/usable/BaseInteractableBuilding.h"
#include "gathering/resources/ResourceContracts.h"

namespace buildings {

/// Sells the next level of the player's tool for one kind.
class ToolUpgrader final : public BaseInteractableBuilding, public gathering::IResourceConsumer {
public:
    static void Describe(engine::Schema<ToolUpgrader>& schema);

    bool CanUpgradeTool(const gathering::IResource& other) const { return other.Key() == resource->Key(); }

    /// These throw `DoesNotHaveTheRequiredTool` until the player owns the tool.
    gathering::PaymentCheck CanConsume(const gathering::IResourceOwner& resourceOwner) override;
    void Consume(gathering::IResourceOwner& resourceOwner, const gathering::Resource* amount) override;

private:
    engine::Asset<gathering::Resource> resource;
};

}  // namespace buildings
