#pragma once

#include <string>

#include "engine/graph/Node.h"

namespace interface {

/// Hears one named UI event for as long as its graph runs.
class OnUIEventRaised final : public engine::Node {
public:
    static void Describe(engine::Schema<OnUIEventRaised>& schema);

private:
    void OnGraphStarted() override;

    engine::FlowOut raised;
    engine::Input<std::string> eventName;
};

/// Does nothing itself; it marks an object for graphs.
class ResetMasterUIGraph final : public engine::Component {};

}  // namespace interface
