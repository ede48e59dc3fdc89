#pragma once

#include "buildings/costs/UpgradeLevel.h"
#include "buildings/usable/BaseInteractableBuilding.h"
#include "gathering/persistence/Persistent.h"
#include "gathering/resources/ResourceBehaviours.h"

namespace buildings {

/// What a storage holds. Its capacity follows the building's level.
class StoredResource final : public gathering::LimitedResourceBehaviour, public IUpgradableStatOwner {
public:
    static void Describe(engine::Schema<StoredResource>& schema);

    /// The capacity after each refresh of the stats; nothing on subscribing.
    engine::Stream<int> ObserveCapacity() const { return capacityChanged.Observe(); }
    void UpgradeStats(const IUpgradable& upgradable) override;

    /// Empties the store into one packet. Handing that to someone is up to the listeners of
    /// `OnEveryInfluenced`.
    void Withdraw(gathering::IInfluencer& influencer);

private:
    engine::Subject<int> capacityChanged;
};

/// A building that servants fill and the player empties. In data it follows its object's `UpgradeBuilding`,
/// so that the saved level has raised the capacity before the saved amount is put back.
class Storage final : public BaseInteractableBuilding,
                      public gathering::IPersistent,
                      public IUpgradableStatOwner {
public:
    static void Describe(engine::Schema<Storage>& schema);

    buildings::StoredResource& StoredResource() const { return *storedResource; }
    bool IsFull() const { return storedResource->IsFull(); }
    bool IsEmpty() const { return storedResource->IsEmpty(); }
    /// For a press on its button while there is nothing to collect: throws the refusal that says so.
    void RefuseIfEmpty() const;
    bool AcceptsResource(const gathering::IResource& resource) const;

    bool ShowSaveNotification() const override { return false; }
    engine::Stream<> ObserveSave() override;
    void Save(const std::string& key) override;
    void Load(const std::string& key) override;

    void UpgradeStats(const IUpgradable& upgradable) override;

private:
    void Awake() override;
    void OnInternalInfluenced(gathering::IInfluencer& influencer, gathering::IResource* change) override;

    /// Only refreshed here; the servants' loads are bound to the same variable.
    framework::HybridVariable<int> servantCapacityVariable;
    engine::Handle<buildings::StoredResource> storedResource;
};

}  // namespace buildings
