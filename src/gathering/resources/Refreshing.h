#pragma once

#include "engine/scene/Component.h"
#include "framework/blackboards/HybridVariable.h"

namespace gathering {

class CollectableInteractableResource;
class PiecedCollectableResource;

/// Grows a pieced source back by one unit for each step in which it was not hit.
class Regrow final : public engine::Component {
public:
    static void Describe(engine::Schema<Regrow>& schema);

private:
    void Start() override;
    void Grow() const;

    framework::HybridVariable<float> timeForStepGrow{10};  ///< Seconds.
    // Unset, these are found on the own object.
    engine::Handle<CollectableInteractableResource> interactableResource;
    engine::Handle<PiecedCollectableResource> piecedCollectableResource;
};

/// Some time after its source has run empty, moves it, full again, to a free point of its kind.
class Relocate final : public engine::Component {
public:
    static void Describe(engine::Schema<Relocate>& schema);

private:
    void Start() override;

    float delay = 5;  ///< Seconds.
};

}  // namespace gathering
