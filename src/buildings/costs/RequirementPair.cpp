/*
 * Converts costs from either JSON form and to the long one.
 */
#include "buildings/costs/RequirementPair.h"

#include "engine/data/Schema.h"

namespace buildings {

using engine::Json;

void Decode(const Json& json, RequirementPairCollection& out) {
    // Drops earlier contents, so decoding replaces and never appends.
    out = {};
    // This key's presence alone selects the long form, so the short form can't have a resource of
    // that name.
    if (const Json* pairs = json.Find("RequirementPairs")) {
        for (const Json& pair : pairs->AsArray()) {
            out.RequirementPairs.push_back(
                {pair.At("ResourceKey").AsString(), engine::Read(pair, "Amount", 0)});
        }
    } else {
        for (const auto& [key, amount] : json.AsObject())
            out.RequirementPairs.push_back({key, amount.AsInt()});
    }
}

Json Encode(const RequirementPairCollection& cost) {
    Json::Array pairs;
    for (const auto& [key, amount] : cost.RequirementPairs) {
        pairs.emplace_back(Json::Object{{"ResourceKey", key}, {"Amount", amount}});
    }
    return Json::Object{{"RequirementPairs", pairs}};
}

}  // namespace buildings
