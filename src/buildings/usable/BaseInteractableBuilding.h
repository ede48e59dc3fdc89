#pragma once

#include "engine/scene/Component.h"
#include "gathering/influence/Influence.h"

namespace buildings {

class Building;

/// A use of a building. It shares its object with the site, and is usable once that is built.
class BaseInteractableBuilding : public engine::Component, public gathering::IInteractable {
public:
    static void Describe(engine::Schema<BaseInteractableBuilding>& schema);

    void OnInfluenced(gathering::IInfluencer& influencer, gathering::IResource* change) override;
    int Priority() const override { return gathering::Priority::INTERACTABLE_DEFAULT; }
    bool InteractionEnabled() const final;

protected:
    void Awake() override;
    /// Runs after `OnEveryInfluence` has been raised.
    virtual void OnInternalInfluenced(gathering::IInfluencer&, gathering::IResource*) {}

    engine::Handle<Building> building;

private:
    gathering::InfluencedEvent OnEveryInfluence;
};

}  // namespace buildings
