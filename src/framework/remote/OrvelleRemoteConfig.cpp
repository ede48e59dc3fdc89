#include "framework/remote/OrvelleRemoteConfig.h"

#include "buildings/costs/RequirementPair.h"
#include "engine/core/Log.h"
#include "engine/data/Types.h"
#include "engine/scene/Scenes.h"
#include "framework/blackboards/Persistents.h"
#include "framework/blackboards/VariableList.h"

namespace framework {

using buildings::RequirementPairCollection;
using engine::Json;

namespace {

/// Only the long form, so that an object with anything else in it does not pass for a price of nothing. A
/// kind the game lacks, or an amount that is not above 0, could make a price that no stock can ever pay,
/// or one that pays the player: the element is faulty, and the built-in price stands.
RequirementPairCollection ReadCost(const Json& cost) {
    for (const Json& pair : cost.At("RequirementPairs").AsArray()) {
        const std::string& key = pair.At("ResourceKey").AsString();
        if (!gathering::Resource::IsKind(key)) pair.Fail("\"{}\" is not a kind of resource", key);
        const int amount = engine::Read(pair, "Amount", 0);
        if (amount <= 0) pair.Fail("the amount of \"{}\" is {}, not above 0", key, amount);
    }
    return engine::Read<RequirementPairCollection>(cost);
}

/// None for a type that this loader passes over.
std::optional<engine::Value> ReadValue(const Json& element, const std::type_info& type) {
    if (type == typeid(std::vector<int>)) return engine::Read<std::vector<int>>(element.At("value"));
    if (type == typeid(RequirementPairCollection)) return ReadCost(element.At("value"));
    if (type != typeid(std::vector<RequirementPairCollection>)) return std::nullopt;
    std::vector<RequirementPairCollection> costs;
    for (const Json& cost : element.At("value").AsArray()) costs.push_back(ReadCost(cost));
    return costs;
}

}  // namespace

void OrvelleRemoteConfig::Describe(engine::Schema<OrvelleRemoteConfig>& schema) {
    schema.Base<LoadRemoteGlobalBlackboard>();
    schema.Field("variableType", &OrvelleRemoteConfig::type);
    schema.Field("basedOnLevel", &OrvelleRemoteConfig::basedOnLevel);
}

engine::Stream<> OrvelleRemoteConfig::WhenFetchedOn(const engine::GameObject& object) {
    const auto* loader = object.GetComponent<OrvelleRemoteConfig>();
    return loader && !loader->HasFetched() ? loader->ObserveFetched() : engine::Just();
}

void OrvelleRemoteConfig::ApplyConfigs() {
    const std::string key = Level() + Identifier();
    engine::Log::Info("[OrvelleRemoteConfig] - Applying Configs: {}", key);
    const engine::VariableType* common = type.empty() ? nullptr : &ResolvePlainType(type);
    ForEachElement(key, [&](const Json& element) {
        const engine::VariableType& target = common ? *common : ResolvePlainType(element.At("type"));
        if (auto value = ReadValue(element, *target.type)) SetVariable(element, target, std::move(*value));
    });
}

std::string OrvelleRemoteConfig::Level() const {
    if (!basedOnLevel) return {};
    const int index = Persistents::Instance().GetVariableValue<int>("CurrentLevelIndex");
    return fmt::format("Level{}_", std::max(1, std::min(index, engine::Scenes::CountInBuild() - 1)));
}

}  // namespace framework
