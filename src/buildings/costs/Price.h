#pragma once

#include <deque>

#include "buildings/costs/RequirementPair.h"
#include "gathering/resources/ResourceContracts.h"

namespace buildings {

/// A cost as live resources, one for each pair, whose amounts a panel can follow.
class Price {
public:
    Price() = default;
    explicit Price(const RequirementPairCollection& cost);

    /// The handles read as none once this price is gone.
    gathering::ResourceList List() const;
    /// Null when the price has no such kind.
    gathering::Resource* Find(const gathering::ResourceKey& key) const;
    /// Whether `payer` holds the full amount of every entry.
    gathering::PaymentCheck CheckInFull(const gathering::IResourceOwner& payer) const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    mutable std::deque<gathering::Resource> entries;  ///< The kinds are fixed, the amounts are not.
};

}  // namespace buildings
