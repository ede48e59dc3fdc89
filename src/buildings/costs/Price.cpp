/*
 * Builds live resources from a cost and checks a payer against them.
 */
#include "buildings/costs/Price.h"

#include <algorithm>

namespace buildings {

using gathering::Resource;

Price::Price(const RequirementPairCollection& cost) {
    // Pairs aren't merged: a repeated kind gets two entries, and `Find` returns the first.
    for (const auto& [key, amount] : cost.RequirementPairs)
        entries.emplace_back(gathering::ResourceKey(key), amount);
}

gathering::ResourceList Price::List() const {
    return {entries.begin(), entries.end()};
}

Resource* Price::Find(const gathering::ResourceKey& key) const {
    const auto found = std::ranges::find(entries, key, &Resource::Key);
    return found == entries.end() ? nullptr : &*found;
}

gathering::PaymentCheck Price::CheckInFull(const gathering::IResourceOwner& payer) const {
    gathering::ResourceList missing;
    // Goes on after a shortfall, so that the result lists every missing entry. An empty price
    // passes.
    for (Resource& entry : entries) {
        if (!payer.HasResource(entry, entry.CurrentAmount())) missing.emplace_back(entry);
    }
    return {missing.empty(), missing};
}

}  // namespace buildings
