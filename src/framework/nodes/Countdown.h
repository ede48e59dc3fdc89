#pragma once

#include "engine/graph/Node.h"

namespace framework {

/// Steps a value from a start until it has passed a finish. Each entry starts another timer on the one value.
class Countdown final : public engine::Node {
public:
    static void Describe(engine::Schema<Countdown>& schema);

private:
    void In();
    void Pause() { paused = true; }
    void Continue() { paused = false; }
    bool GoesOn() const;
    void Tick();

    engine::Input<float> start;
    engine::Input<float> stepChange;
    engine::Input<float> finish;
    engine::Input<float> timeBetweenSteps;
    engine::FlowOut update;
    engine::FlowOut finished;

    float current = 0;
    bool paused = false;
};

}  // namespace framework
