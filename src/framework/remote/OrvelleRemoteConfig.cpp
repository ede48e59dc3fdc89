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

/// Only the long form, so that an object with anything else in it does not pass for a price of nothing.
RequirementPairCollection ReadCost(const Json& cost) {
    for (const Json& pair : cost.At("RequirementPairs").AsArray()) {
        if (pair.At("ResourceKey").AsString().empty()) pair.Fail("\"ResourceKey\" is empty");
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
