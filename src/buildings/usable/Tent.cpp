/*
 * Compares the number of living servants with the room that the building's level gives. The latest
 * tent to wake is kept in a shared slot, through which other code reaches it without a reference.
 */
#include "buildings/usable/Tent.h"

#include "agents/servants/ServantBehaviour.h"
#include "buildings/costs/CostBlackboards.h"

namespace buildings {

namespace {

struct LatestTent {
    engine::Handle<Tent> tent;
};

}  // namespace

void Tent::Describe(engine::Schema<Tent>& schema) {
    schema.Base<BaseInteractableBuilding>();
    schema.Required("population", &Tent::population);
    schema.Method("Instance", &Tent::Instance);
    schema.Method("MaxPopulation", &Tent::MaxPopulation);
    schema.Method("CurrentPopulation", &Tent::CurrentPopulation);
    schema.Method("HasSpace", &Tent::HasSpace);
}

engine::Handle<Tent> Tent::Instance() {
    return engine::Slot<LatestTent>().tent;
}

// Counts every servant, not those of this tent: two tents report the same population, each against
// its own maximum.
int Tent::CurrentPopulation() const {
    return agents::ServantBehaviour::Count();
}

void Tent::UpgradeStats(const IUpgradable& upgradable) {
    CurrentBuildingStats::Instance().UpdateStat(upgradable.CurrentLevel(), population);
}

void Tent::Awake() {
    BaseInteractableBuilding::Awake();
    engine::Slot<LatestTent>().tent = this;
}

}  // namespace buildings
