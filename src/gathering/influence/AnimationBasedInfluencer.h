#pragma once

#include "gathering/influence/BaseInfluencer.h"
#include "gathering/resources/ResourceContracts.h"

namespace gathering {

class InteractableResourceBehaviour;

/// Acts through a swing of the character's tool for the target's kind. A step completes when the swing has
/// landed or the target has run empty, and at once when the influencer no longer applies.
class AnimationBasedInfluencer : public BaseInfluencer {
public:
    static void Describe(engine::Schema<AnimationBasedInfluencer>& schema);

    float Cooldown() const override { return overrideCooldown ? cooldown : BaseInfluencer::Cooldown(); }
    /// Refuses when the tool is not owned, or too weak.
    bool CanInfluence(IInteractable* interactable) override;
    void Influence(IInteractable* interactable, Completion completeDlg) override;
    /// Puts the tool away. A swing that lands afterwards is not delivered and completes nothing.
    void Deactivate() override;

protected:
    virtual void OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& target) = 0;
    /// When the running swing lands; at once when there is none.
    engine::Stream<> ObserveCollect() const { return collect ? collect->AsUnit() : engine::Just(); }

private:
    void Swing(InteractableResourceBehaviour& target, int amount, Completion completeDlg);
    void Land(const Resource& gained, InteractableResourceBehaviour& target);

    TransformLimits limits;
    bool overrideCooldown = false;
    float cooldown = 0;
    bool overrideRunning = false;  ///< It may swing on the run.
    bool lookToResource = true;

    engine::Handle<IResourceCollector> currentTool;
    std::optional<engine::Stream<Resource>> collect;
    engine::Subscription toolSwingSubscription;
};

class MeleeAttackInfluencer final : public AnimationBasedInfluencer {
    void OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& target) override;
};

}  // namespace gathering
