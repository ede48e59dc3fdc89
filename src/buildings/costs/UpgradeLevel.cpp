/*
 * Keeps a level, the price of the next one and the dependent stats in step. Changes of level pass
 * through the `current` property, whose subscription rebuilds the price first and then refreshes
 * the owners.
 */
#include "buildings/costs/UpgradeLevel.h"

#include <algorithm>

#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"
#include "gathering/influence/Refusals.h"

namespace buildings::Upgrade {

namespace {

using framework::TempVars;
constexpr auto kHasFreeUpgrade = framework::GlobalBlackboardConstants::TempVars::HasFreeUpgrade;

bool IsFree() {
    return TempVars::Instance().GetVariableValue<bool>(kHasFreeUpgrade);
}

}  // namespace

Level::Level(std::vector<RequirementPairCollection> upgradeRequirements, StatOwners statOwner,
             int currentLevel)
    : upgradeRequirements(std::move(upgradeRequirements)),
      statOwner(std::move(statOwner)),
      current(std::max(currentLevel, 0)) {
    // Runs at once for the starting level, which fills the price during construction. `this->`
    // matters: the parameter of the same name has been moved from.
    current.Observe().Subscribe(refreshing.Begin(), [this] {
        UpdateRequirements();
        for (const auto& owner : this->statOwner) {
            if (owner) owner->UpgradeStats(*this);
        }
    });
}

bool Level::HasUpgrade() const {
    // Three entries allow upgrades from levels 0 and 1. The signed size makes an empty list give
    // -1, hence no upgrade.
    return CurrentLevel() < std::ssize(upgradeRequirements) - 1;
}

void Level::Set(int level) {
    level = std::max(level, 0);
    // Rebuilds the price even when the level stays the same.
    if (level == CurrentLevel()) UpdateRequirements();
    current.Set(level);
}

gathering::PaymentCheck Level::CanConsume(const gathering::IResourceOwner& resourceOwner) {
    if (!HasUpgrade()) throw gathering::DoesNotHaveAnyUpgrade();
    return IsFree() ? gathering::PaymentCheck{true, std::nullopt} : requirements.CheckInFull(resourceOwner);
}

void Level::Consume(gathering::IResourceOwner& resourceOwner, const gathering::Resource*) {
    const gathering::PaymentCheck check = CanConsume(resourceOwner);
    // Refuses before anything is spent.
    if (!check) throw gathering::NotEnoughResourceException(check.missingResources.value());

    if (IsFree()) {
        TempVars::Instance().SetVariableValue(kHasFreeUpgrade, false);
    } else {
        for (gathering::Resource& entry : requirements) {
            resourceOwner.Spend(entry.Key(), entry.CurrentAmount());
            entry.SetAmount(0);
        }
    }
    // Comes last, since it replaces the price whose entries the loop walks.
    current.Set(CurrentLevel() + 1);
}

void Level::UpdateRequirements() {
    requirements =
        HasUpgrade() ? Price(upgradeRequirements[static_cast<std::size_t>(CurrentLevel()) + 1]) : Price();
}

}  // namespace buildings::Upgrade
