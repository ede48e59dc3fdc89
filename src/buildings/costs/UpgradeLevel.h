#pragma once

#include <vector>

#include "buildings/costs/Price.h"

namespace buildings {

/// Something that has a level.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    /// 0 is the base level.
    virtual int CurrentLevel() const = 0;
};

/// A component whose numbers follow a level.
class IUpgradableStatOwner {
public:
    virtual ~IUpgradableStatOwner() = default;
    /// May be called before the component has woken.
    virtual void UpgradeStats(const IUpgradable& upgradable) = 0;
};

namespace Upgrade {

/// The level of a building or a tool, and the price of the next one. While the temporary flag
/// "HasFreeUpgrade" is set, one upgrade costs nothing.
class Level final : public gathering::IResourceConsumer, public IUpgradable {
public:
    using StatOwners = std::vector<engine::Handle<IUpgradableStatOwner>>;

    /// Entry k of `upgradeRequirements` is the price of reaching level k; entry 0 is never paid.
    /// The owners' stats are refreshed at once, and at each change of the level.
    Level(std::vector<RequirementPairCollection> upgradeRequirements, StatOwners statOwner, int currentLevel);

    int CurrentLevel() const override { return current.Get(); }
    /// The current level at once, then every change, after the owners' stats have followed it.
    engine::Stream<int> ObserveLevel() const { return current.Observe(); }
    bool HasUpgrade() const;
    /// The price of the next level; empty at the last one.
    gathering::ResourceList Requirements() const { return requirements.List(); }
    void Set(int level);

    /// Throws `DoesNotHaveAnyUpgrade` at the last level.
    gathering::PaymentCheck CanConsume(const gathering::IResourceOwner& resourceOwner) override;
    /// Also throws `NotEnoughResourceException`.
    void Consume(gathering::IResourceOwner& resourceOwner, const gathering::Resource* resource) override;

private:
    void UpdateRequirements();

    std::vector<RequirementPairCollection> upgradeRequirements;
    StatOwners statOwner;
    engine::Property<int> current;
    Price requirements;
    engine::Subscription refreshing;
};

}  // namespace Upgrade

}  // namespace buildings
