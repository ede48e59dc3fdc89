#pragma once

#include <vector>

#include "engine/graph/Signal.h"
#include "engine/scene/Component.h"

namespace framework {

/// The loading gate. As it wakes it collects the enabled loadables of the active scene, and then waits,
/// without a time-out, until all have finished and each followed signal has been raised.
class LoadingState final : public engine::Component {
public:
    static void Describe(engine::Schema<LoadingState>& schema);

    /// The last gate that woke, or null.
    static LoadingState* Instance();
    /// Once for each gate that completes.
    static engine::Stream<> Completed();

private:
    void Awake() override;

    std::vector<engine::Asset<engine::Signal>> signalsToFollow;
};

}  // namespace framework
