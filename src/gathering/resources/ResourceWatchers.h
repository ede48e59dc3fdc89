#pragma once

#include <vector>

#include "gathering/resources/ResourceBehaviours.h"

namespace gathering {

/// Tells, once a game has started, when a resource runs empty and when it holds something again.
class OnResourceChanged final : public engine::Component {
public:
    static void Describe(engine::Schema<OnResourceChanged>& schema);

    engine::Event<> OnDepleted;
    engine::Event<> OnReplenished;

private:
    void Start() override;
    engine::Stream<> ObserveRefill() const;

    engine::Handle<BaseResourceBehaviour> interactableResource;
};

/// Tells, once, when each of some resources has been empty.
class OnResourceGroupChanged final : public engine::Component {
public:
    static void Describe(engine::Schema<OnResourceGroupChanged>& schema);

    engine::Event<> OnDepleted;

private:
    void Start() override;

    std::vector<engine::Handle<BaseResourceBehaviour>> resources;
};

}  // namespace gathering
