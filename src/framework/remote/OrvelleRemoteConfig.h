#pragma once

#include "framework/remote/LoadRemoteGlobalBlackboard.h"

namespace framework {

/// The loader of prices and per-level stats: it sets only variables of the types `List<int>`,
/// `RequirementPairCollection` and `List<RequirementPairCollection>`.
class OrvelleRemoteConfig final : public LoadRemoteGlobalBlackboard {
public:
    static void Describe(engine::Schema<OrvelleRemoteConfig>& schema);

    /// One unit once the loader on `object` is done, at once if it is already or there is none to wait for.
    static engine::Stream<> WhenFetchedOn(const engine::GameObject& object);

private:
    void ApplyConfigs() override;
    /// The start of the entry's key: empty, or "Level2_" on the second island.
    std::string Level() const;

    /// Of every element; when empty, each names its own. "variableType" in data.
    std::string type;
    bool basedOnLevel = false;
};

}  // namespace framework
