#pragma once

#include <vector>

#include "engine/graph/State.h"

namespace framework {

class LoadRemoteGlobalBlackboard;

/// Base of the conditions that hold once certain loaders are done: those that were active and enabled when
/// the graph first started.
class RemoteConfigGate : public engine::ConditionTask {
protected:
    using Loaders = std::vector<const LoadRemoteGlobalBlackboard*>;
    virtual Loaders FindLoaders() const = 0;

private:
    void OnInit() override;
    bool OnCheck() override { return fetched; }

    bool fetched = false;
};

/// Waits for the loaders of the default kind.
class OnAllRemoteConfigsCompleted final : public RemoteConfigGate {
    Loaders FindLoaders() const override;
};

/// Waits for the game's own loaders too.
class OnAllOrvelleRemoteConfigsCompleted final : public RemoteConfigGate {
    Loaders FindLoaders() const override;
};

}  // namespace framework
