#pragma once

#include "gathering/influence/AnimationBasedInfluencer.h"

namespace engine {
class RaySensor;
class Template;
}  // namespace engine

namespace gathering {

/// Shoots at one kind. Whatever the projectile hits first, the damage goes to the target that was aimed at;
/// the step completes without waiting for that.
class RangedAttackInfluencer final : public AnimationBasedInfluencer {
public:
    static void Describe(engine::Schema<RangedAttackInfluencer>& schema);

    /// Remembers the target that it accepts.
    bool CanInfluence(IInteractable* interactable) override;
    /// Brings in the aiming camera and keeps facing the target.
    void Activate() override;
    void Deactivate() override;

private:
    void OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& aimedAt) override;
    bool InLineOfSight(const engine::GameObject& object) const;
    void Highlight(bool on) const;

    engine::Asset<engine::Template> projectileTemplate;
    engine::Handle<engine::GameObject> projectileSpawnPosition;
    engine::Asset<Resource> targetResource;
    bool requireLos = false;
    engine::Handle<engine::RaySensor> los;
    bool highlightTarget = false;

    engine::Handle<engine::GameObject> target;
    engine::Subscription delayedCamTransition;
    engine::Subscription lookAt;
};

}  // namespace gathering
