#pragma once

#include "buildings/costs/UpgradeLevel.h"
#include "framework/blackboards/HybridVariable.h"
#include "gathering/persistence/Persistent.h"

namespace buildings {

class StoredResource;

/// At each game start and each return from the background, puts into its object's storage what the servants
/// of that kind gathered while the player was away. In data it follows the `Storage`.
class IdleResourceGenerator final : public engine::Component,
                                    public gathering::IPersistent,
                                    public IUpgradableStatOwner {
public:
    static void Describe(engine::Schema<IdleResourceGenerator>& schema);

    /// After each generation, whatever it added.
    engine::Stream<> ObserveGenerated() const { return generated.Observe(); }

    bool ShowSaveNotification() const override { return false; }
    engine::Stream<> ObserveSave() override;
    void Save(const std::string& key) override;
    void Load(const std::string& key) override;

    void UpgradeStats(const IUpgradable& upgradable) override;

private:
    void Awake() override;
    void Start() override;
    void Generate();
    void PassOverPlayedTime();

    framework::HybridVariable<int> amountPerSecPerServant{1};
    framework::HybridVariable<float> addTimer{5};

    engine::Subject<> generated;
    engine::Handle<StoredResource> storedResource;
    engine::DateTime latestGeneration;  ///< Nothing is owed for the time before it.
    bool present = false;               ///< The last absence is paid, and no new one has begun.
};

}  // namespace buildings
