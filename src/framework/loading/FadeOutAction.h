#pragma once

#include "engine/graph/State.h"

namespace framework {

/// Fades the loading screen out. The fade runs to its end whatever the graph does; the action itself never
/// ends, so its state needs a transition with a condition.
class FadeOutAction final : public engine::ActionTask {
public:
    static void Describe(engine::Schema<FadeOutAction>& schema);

    std::string Path() const override;

private:
    void OnExecute() override;

    engine::Input<float> duration{-1};  ///< Seconds; unless positive, the screen's own time.
};

}  // namespace framework
