#pragma once

#include "engine/graph/State.h"

namespace framework {

/// Holds once the island's saved state is back, and from then on.
class GameStateLoaded final : public engine::ConditionTask {
    void OnInit() override;
    bool OnCheck() override;

    bool loaded = false;
};

}  // namespace framework
