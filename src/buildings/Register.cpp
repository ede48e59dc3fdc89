/*
 * Makes the types of this module known to the engine, so that data can refer to them. Register is
 * the only way in: it declares the variable types first, then the cost types and the copying of
 * stats between variables, and then the sites and their uses. The three helpers merely group the
 * list, and a component missing from it can't be named in data.
 */
#include "buildings/Register.h"

#include "buildings/costs/BlackboardUtilities.h"
#include "buildings/costs/CostBlackboards.h"
#include "buildings/costs/RequirementPair.h"
#include "buildings/defence/Tower.h"
#include "buildings/guidance/ArrowTargets.h"
#include "buildings/sites/Building.h"
#include "buildings/stages/Level.h"
#include "buildings/usable/IdleResourceGenerator.h"
#include "buildings/usable/Merchant.h"
#include "buildings/usable/ServantSpawner.h"
#include "buildings/usable/Ship.h"
#include "buildings/usable/Storage.h"
#include "buildings/usable/Tent.h"
#include "buildings/usable/ToolUpgrader.h"
#include "buildings/usable/UIBasedInteractable.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "engine/data/Types.h"
#include "framework/blackboards/HybridVariable.h"

namespace buildings {

namespace {

// Holds the requirements and stats along with the blackboard types that work on them.
void RegisterCosts(engine::Types& types) {
    types.Add<CurrentBuildingStats>();
    types.Add<BuildingRequirements>();
    types.Add<BuildingUpgradeRequirements>();
    types.Add<ToolUpgradeRequirements>();
    types.Add<FeedbacksGBUtilities>();
    types.Add<BuildingRequirementsGBUtilities>();
    types.Add<BuildingStatsGlobalBlackboard>();
}

void RegisterSites(engine::Types& types) {
    types.Add<Building>();
    types.Add<OnBuildingComplete>();
    types.Add<Level>();
    types.Add<ActiveBuildingArrow>();
    types.Add<ShowThisBuilding>();
    types.Add<ShowThisObject>();
}

// Tower is listed here as well, although its header lies outside the usable folder.
void RegisterUses(engine::Types& types) {
    types.Add<BaseInteractableBuilding>();
    types.Add<UpgradeBuilding>();
    types.Add<UIBasedInteractable>();
    types.Add<Storage>();
    types.Add<StoredResource>();
    types.Add<IdleResourceGenerator>();
    types.Add<ServantSpawner>();
    types.Add<Tent>();
    types.Add<Merchant>();
    types.Add<Ship>();
    types.Add<ToolUpgrader>();
    types.Add<Tower>();
}

}  // namespace

void Register(engine::Types& types) {
    // The string is the name that data uses for the type, so renaming the class must leave it
    // alone. A list of collections is a variable type of its own and needs a second entry.
    types.AddVariableType<RequirementPairCollection>("RequirementPairCollection");
    types.AddVariableType<std::vector<RequirementPairCollection>>("List<RequirementPairCollection>");
    RegisterCosts(types);
    // Stat owners and tools copy their level's entry, making the variable if need be.
    framework::BlackboardBinding::DeclareCopies("CurrentBuildingStats", "BaseBuildingStats");
    // Tool stats follow the same rule as building stats but use their own pair of names, so the
    // two never mix.
    framework::BlackboardBinding::DeclareCopies("CurrentToolStats", "ToolStats");
    RegisterSites(types);
    RegisterUses(types);
}

}  // namespace buildings
