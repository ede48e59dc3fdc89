#pragma once

#include <string>

#include "engine/graph/Node.h"
#include "gathering/influence/Influence.h"

namespace interface {

/// Names an influence for analytics, such as
/// "influence:ResourceInfluencer:CollectableInteractableResource:Tree:Wood". It is empty when nothing was
/// chosen.
class InfluenceAnalyticEventName final : public engine::Node {
public:
    static void Describe(engine::Schema<InfluenceAnalyticEventName>& schema);

private:
    std::string Result() const;

    engine::Input<gathering::IInfluencer*> influencer;
    engine::Input<gathering::IInteractable*> interactable;
};

}  // namespace interface
