/*
 * Turns a level or a scene object into a blackboard lookup. Stats and tool prices go through
 * `EntryOfLevel`, which picks from a list by level and throws if there is none; building costs go
 * through `CostKey`, and a missing variable reads as empty.
 */
#include "buildings/costs/CostBlackboards.h"

#include <algorithm>

#include "buildings/sites/Building.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "framework/remote/OrvelleRemoteConfig.h"
#include "gathering/persistence/Persistent.h"

namespace buildings {

namespace {

/// The entry of that level, or the nearest one, in the list variable `name`.
template <class T>
T EntryOfLevel(const framework::BlackboardAccess& blackboard, std::string_view name, int level) {
    const auto entries = blackboard.GetVariableValue<std::vector<T>>(name);
    // Has to precede the index below, where size() - 1 would wrap around on an empty list.
    if (entries.empty()) throw engine::Error("there is no list of levels named \"{}\", or it is empty", name);
    // With three entries, level 1 takes entry 1, level 7 entry 2 and level -1 entry 0. The lower
    // bound comes before the cast, which would turn -1 into a huge index and so pick the last
    // entry.
    return entries[std::min(static_cast<std::size_t>(std::max(level, 0)), entries.size() - 1)];
}

// The id keeps objects of one name apart; the object needs a `PersistentWithId`.
std::string CostKey(std::string_view purpose, const engine::GameObject& object) {
    return fmt::format("{}_{}_{}", purpose, object.Name(),
                       object.RequireComponent<gathering::PersistentWithId>().Id());
}

// `UpdateStat` is an overloaded template; this function settles the overload and T, so that
// `Describe` has one address to register.
void UpdateIntStat(int level, const std::string& name) {
    CurrentBuildingStats::Instance().UpdateStat<int>(level, name);
}

}  // namespace

void CurrentBuildingStats::Describe(engine::Schema<CurrentBuildingStats>& schema) {
    schema.Method("UpdateStat", &UpdateIntStat);
}

template <class T>
void CurrentBuildingStats::UpdateStat(int level, std::string_view name) const {
    SetVariableValue(name, EntryOfLevel<T>(BaseBuildingStats::Instance(), name, level));
}
// The template's body is visible in this source file alone, so a further T needs its own line here
// or its callers won't link.
template void CurrentBuildingStats::UpdateStat<int>(int, std::string_view) const;
template void CurrentBuildingStats::UpdateStat<RequirementPairCollection>(int, std::string_view) const;

void ToolUpgradeRequirements::Describe(engine::Schema<ToolUpgradeRequirements>& schema) {
    schema.Method("GetUpgradeCostOfNextLevel", &GetUpgradeCostOfNextLevel);
}

RequirementPairCollection ToolUpgradeRequirements::GetUpgradeCostOfNextLevel(
    const gathering::IResource& toolResource, int currentLevel) {
    // Level 1 asks for entry 2. The saturating add keeps the highest int from overflowing, and
    // `EntryOfLevel` holds the result within the list.
    return EntryOfLevel<RequirementPairCollection>(Instance(), toolResource.Key().ToString(),
                                                   engine::SaturatingAdd(currentLevel, 1));
}

void BuildingRequirements::Describe(engine::Schema<BuildingRequirements>& schema) {
    schema.Method("GetBuildKey", &GetBuildKey);
    schema.Method("ExtractId", &ExtractId);
    schema.Method("FetchRemoteConfig", &FetchRemoteConfig);
}

engine::Stream<> BuildingRequirements::FetchRemoteConfig() {
    return framework::OrvelleRemoteConfig::WhenFetchedOn(Instance().Blackboard().Object());
}

std::string BuildingRequirements::GetBuildKey(const Building& building) {
    return CostKey("Build", building.Object());
}

RequirementPairCollection BuildingRequirements::GetBuildRequirements(const Building& building) {
    return Instance().GetVariableValue<RequirementPairCollection>(GetBuildKey(building));
}

std::string BuildingRequirements::ExtractId(const std::string& key) {
    const std::size_t underscore = key.rfind('_');
    // A key without an underscore is returned whole; one that ends in an underscore gives an empty
    // id.
    return underscore == std::string::npos ? key : key.substr(underscore + 1);
}

void BuildingUpgradeRequirements::Describe(engine::Schema<BuildingUpgradeRequirements>& schema) {
    schema.Method("GetUpgradeKey", &GetUpgradeKey);
    schema.Method("ExtractId", &ExtractId);
    schema.Method("FetchRemoteConfig", &FetchRemoteConfig);
}

engine::Stream<> BuildingUpgradeRequirements::FetchRemoteConfig() {
    return framework::OrvelleRemoteConfig::WhenFetchedOn(Instance().Blackboard().Object());
}

std::string BuildingUpgradeRequirements::GetUpgradeKey(const UpgradeBuilding& upgradeBuilding) {
    return CostKey("Upgrade", upgradeBuilding.Object());
}

std::vector<RequirementPairCollection> BuildingUpgradeRequirements::GetUpgradeRequirements(
    const UpgradeBuilding& upgradeBuilding) {
    return Instance().GetVariableValue<std::vector<RequirementPairCollection>>(
        GetUpgradeKey(upgradeBuilding));
}

}  // namespace buildings
