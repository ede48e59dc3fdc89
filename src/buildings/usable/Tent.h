#pragma once

#include "buildings/costs/UpgradeLevel.h"
#include "buildings/usable/BaseInteractableBuilding.h"
#include "framework/blackboards/HybridVariable.h"

namespace buildings {

/// Houses the servants of all kinds.
class Tent final : public BaseInteractableBuilding, public IUpgradableStatOwner {
public:
    static void Describe(engine::Schema<Tent>& schema);

    /// The one that woke last; none once that is destroyed.
    static engine::Handle<Tent> Instance();

    int MaxPopulation() const { return population.Value(); }
    int CurrentPopulation() const;
    bool HasSpace() const { return CurrentPopulation() < MaxPopulation(); }

    void UpgradeStats(const IUpgradable& upgradable) override;

private:
    void Awake() override;

    framework::HybridVariable<int> population;
};

}  // namespace buildings
