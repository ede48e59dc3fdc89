#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "buildings/costs/RequirementPair.h"
#include "framework/blackboards/GlobalBlackboardAccessor.h"
#include "framework/blackboards/HybridVariable.h"

/// The blackboards of every price and every number that follows a level. Their variables' names are in
/// CostBlackboardConstants.h.
namespace buildings {

class Building;
class UpgradeBuilding;

/// For each building stat, a list with one entry for each level.
struct BaseBuildingStats final : framework::GlobalBlackboardAccessor<BaseBuildingStats> {};

/// For each building stat, the entry of the level reached. Buildings of one kind share them.
class CurrentBuildingStats final : public framework::GlobalBlackboardAccessor<CurrentBuildingStats> {
public:
    static void Describe(engine::Schema<CurrentBuildingStats>& schema);

    /// Copies the level's entry from the base list of that name; a level beyond the list takes the last one.
    /// T is `int` or `RequirementPairCollection`. Throws when there is no entry to copy.
    template <class T>
    void UpdateStat(int level, std::string_view name) const;

    /// The same for the variable that `stat` is bound to. A constant stays what it is.
    template <class T>
    void UpdateStat(int level, const framework::HybridVariable<T>& stat) const {
        const std::string& name = stat.BlackboardVariable().variable;
        if (!name.empty()) UpdateStat<T>(level, name);
    }
};

/// For each tool, a list with one entry for each level.
struct ToolStats final : framework::GlobalBlackboardAccessor<ToolStats> {};
/// For each tool, the entry of the level reached.
struct CurrentToolStats final : framework::GlobalBlackboardAccessor<CurrentToolStats> {};

/// The prices of each tool's levels, under the kind that it gathers.
class ToolUpgradeRequirements final : public framework::GlobalBlackboardAccessor<ToolUpgradeRequirements> {
public:
    static void Describe(engine::Schema<ToolUpgradeRequirements>& schema);

    /// At the last level, the last entry again.
    static RequirementPairCollection GetUpgradeCostOfNextLevel(const gathering::IResource& toolResource,
                                                               int currentLevel);
};

/// The cost of each construction site.
class BuildingRequirements final : public framework::GlobalBlackboardAccessor<BuildingRequirements> {
public:
    static constexpr auto BuildingRequirementsBlackboard = "BuildingRequirements";

    static void Describe(engine::Schema<BuildingRequirements>& schema);

    /// One event, once the remote loader beside the blackboard is done.
    static engine::Stream<> FetchRemoteConfig();

    /// "Build_<object's name>_<persistent id>".
    static std::string GetBuildKey(const Building& building);
    /// Empty when the variable is missing.
    static RequirementPairCollection GetBuildRequirements(const Building& building);
    /// What follows the last underscore.
    static std::string ExtractId(const std::string& key);
};

/// The prices of each upgradeable building's levels.
class BuildingUpgradeRequirements final
    : public framework::GlobalBlackboardAccessor<BuildingUpgradeRequirements> {
public:
    static void Describe(engine::Schema<BuildingUpgradeRequirements>& schema);

    /// One event, once the remote loader beside the blackboard is done.
    static engine::Stream<> FetchRemoteConfig();

    /// "Upgrade_<object's name>_<persistent id>".
    static std::string GetUpgradeKey(const UpgradeBuilding& upgradeBuilding);
    /// Empty when the variable is missing.
    static std::vector<RequirementPairCollection> GetUpgradeRequirements(
        const UpgradeBuilding& upgradeBuilding);
    static std::string ExtractId(const std::string& key) { return BuildingRequirements::ExtractId(key); }
};

}  // namespace buildings
