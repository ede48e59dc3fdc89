/*
 * Sells servants made from one template and limits how many of that kind may live. A purchase is
 * first judged by `CanConsume` and then carried out by `Consume`, which relies on the caller
 * having asked. Both use `price`, a copy of the requirements that is rebuilt on waking and on each
 * refresh of the stats.
 */
#include "buildings/usable/ServantSpawner.h"

#include "agents/servants/ServantBehaviour.h"
#include "buildings/costs/CostBlackboards.h"
#include "engine/scene/Template.h"
#include "gathering/influence/Refusals.h"

namespace buildings {

void ServantSpawner::Describe(engine::Schema<ServantSpawner>& schema) {
    schema.Base<BaseInteractableBuilding>();
    schema.Required("servantTemplate", &ServantSpawner::servantTemplate);
    schema.Required("instantiatePoint", &ServantSpawner::instantiatePoint);
    schema.Field("requirements", &ServantSpawner::requirements);
    schema.Required("upkeep", &ServantSpawner::upkeep);

    schema.Method("CurrentPopulation", &ServantSpawner::CurrentPopulation);
    schema.Method("UpKeep", &ServantSpawner::UpKeep);
    schema.Method("ServantTemplate", &ServantSpawner::ServantTemplate);
    schema.Method("InstantiatePoint", &ServantSpawner::InstantiatePoint);
    schema.Method("Requirements", &ServantSpawner::Requirements);
}

// The kind is read from the component on the template itself, so no servant has to be made in
// order to count its fellows.
int ServantSpawner::CurrentPopulation() const {
    const auto* servant = servantTemplate->Peek<agents::ServantBehaviour>();
    if (!servant) throw engine::Error("the servant template has no ServantBehaviour");
    return agents::ServantBehaviour::CountOfResource(servant->TargetResource());
}

void ServantSpawner::UpgradeStats(const IUpgradable& upgradable) {
    CurrentBuildingStats::Instance().UpdateStat(upgradable.CurrentLevel(), requirements);
    CurrentBuildingStats::Instance().UpdateStat(upgradable.CurrentLevel(), upkeep);
    // `price` does not follow the variable by itself; without this the shop would go on charging
    // the previous level's price.
    UpdateRequirements();
}

gathering::PaymentCheck ServantSpawner::CanConsume(const gathering::IResourceOwner& resourceOwner) {
    // The limit comes before the money, so a full shop names that reason even to a poor player.
    // With an upkeep of 3, populations 0 to 2 pass and 3 is refused.
    if (CurrentPopulation() >= UpKeep()) throw gathering::NotEnoughUpkeep();
    return price.CheckInFull(resourceOwner);
}

void ServantSpawner::Consume(gathering::IResourceOwner& resourceOwner, const gathering::Resource*) {
    for (const gathering::Resource& entry : price) resourceOwner.Spend(entry.Key(), entry.CurrentAmount());
    servantTemplate->Instantiate(instantiatePoint->Position(), instantiatePoint->Rotation());
}

void ServantSpawner::Awake() {
    BaseInteractableBuilding::Awake();
    UpdateRequirements();
}

}  // namespace buildings
