#pragma once

#include <vector>

#include "agents/wildlife/DistanceActivatorController.h"
#include "engine/scene/Template.h"

namespace agents {

/// Keeps a few animals around: some from its start, and now and then one more while the player is near.
/// They are hidden while the player is far away, but never under the player's eyes.
class AnimalNest final : public engine::Component, public IDistanceActivator {
public:
    static void Describe(engine::Schema<AnimalNest>& schema);

    bool ShouldBeActivated() const override;
    void Activate() override;
    void Deactivate() override;

private:
    void Start() override;
    void Roll();
    void Spawn();

    std::vector<engine::Asset<engine::Template>> animalTemplates;
    float radius = 0;    ///< The side of the square, towards +x and +z, in which animals appear.
    float interval = 0;  ///< Seconds between rolls.
    float chance = 0;
    int initialCount = 0;
    int maxCount = 0;
    float activationDistance = 0;

    std::vector<engine::Handle<engine::GameObject>> animals;
    bool active = false;
    engine::Subscription pendingHides;
};

}  // namespace agents
