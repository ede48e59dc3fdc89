#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gathering/Activation.h"

namespace agents {

/// Something that only needs to run while the player is near.
class IDistanceActivator : public virtual gathering::ICanBeActivated,
                           public virtual gathering::ICanBeDeactivated {
public:
    virtual bool ShouldBeActivated() const = 0;
};

/// While a game runs, keeps asking the activators on its object, and switches them on or off.
class DistanceActivatorController final : public engine::Component {
public:
    static void Describe(engine::Schema<DistanceActivatorController>& schema);

private:
    void Awake() override;
    void OnNext() const;

    float checkTime = 0.1f;  ///< Seconds.
    std::vector<engine::Handle<IDistanceActivator>> distanceActivators;
};

}  // namespace agents
