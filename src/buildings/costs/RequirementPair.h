#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "gathering/resources/Resource.h"

namespace buildings {

/// One entry of a cost.
struct RequirementPair {
    /// A new resource of the pair's kind, with amount 0.
    gathering::Resource Resource() const { return gathering::Resource::Create(ResourceKey); }
    bool operator==(const RequirementPair&) const = default;

    std::string ResourceKey;
    int Amount = 0;
};

/// The unit of every cost. Panels list its pairs, and payments walk them, in this order.
struct RequirementPairCollection {
    int Count() const { return static_cast<int>(RequirementPairs.size()); }
    /// Throws for an index outside the list.
    const RequirementPair& Item(int i) const { return RequirementPairs.at(static_cast<std::size_t>(i)); }
    std::vector<RequirementPair> ToArray() const { return RequirementPairs; }
    bool operator==(const RequirementPairCollection&) const = default;

    std::vector<RequirementPair> RequirementPairs;
};

/// Our own data writes a cost as { "Wood": 20, "Stone": 5 }. The long form, which is also what is written, is
/// { "RequirementPairs": [ { "ResourceKey": "Wood", "Amount": 20 }, … ] }; an amount left out is 0.
void Decode(const engine::Json& json, RequirementPairCollection& out);
engine::Json Encode(const RequirementPairCollection& cost);

}  // namespace buildings
