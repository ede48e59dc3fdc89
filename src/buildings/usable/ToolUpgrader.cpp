/*
 * Passes a purchase on to the player's own tool, which sets the price and carries out the upgrade.
 * The tool is looked up again at each call, so nothing here goes stale between the check and the
 * payment.
 */
#include "buildings/usable/ToolUpgrader.h"

#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Tool.h"

namespace buildings {

namespace {

gathering::Tool& OwnedToolFor(const gathering::Resource& kind) {
    gathering::Tool* tool = gathering::MainPlayerCharacter::Instance().Character().GetToolFor(kind);
    // A figure without such a tool is a mistake in the setup and gives a plain error; a tool not
    // yet enabled is a refusal meant for the player.
    if (!tool) throw engine::Error("the player's figure has no tool for {}", kind.Key().ToString());
    if (!tool->IsEnabled()) throw gathering::DoesNotHaveTheRequiredTool(*tool);
    return *tool;
}

}  // namespace

void ToolUpgrader::Describe(engine::Schema<ToolUpgrader>& schema) {
    schema.Base<BaseInteractableBuilding>();
    schema.Required("resource", &ToolUpgrader::resource);
    schema.Method("CanUpgradeTool", &ToolUpgrader::CanUpgradeTool);
}

gathering::PaymentCheck ToolUpgrader::CanConsume(const gathering::IResourceOwner& resourceOwner) {
    return OwnedToolFor(*resource).CanConsume(resourceOwner);
}

void ToolUpgrader::Consume(gathering::IResourceOwner& resourceOwner, const gathering::Resource* amount) {
    OwnedToolFor(*resource).Consume(resourceOwner, amount);
}

}  // namespace buildings
