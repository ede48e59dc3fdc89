#pragma once

#include "engine/animation/AnimationCurve.h"
#include "gathering/influence/BaseInfluencer.h"

namespace buildings {
class Building;
}

namespace gathering {

class Tool;

/// Pays the stock into a construction site: by pouring, faster the longer it lasts, or by hammer blows, as
/// "ConstructWithResourcePouring" says.
class ConstructionInfluencer final : public BaseInfluencer {
public:
    static void Describe(engine::Schema<ConstructionInfluencer>& schema);

    float Cooldown() const override;
    bool CanInfluence(IInteractable* interactable) override;
    /// Silent, and without completion, when the check fails or refuses.
    void Influence(IInteractable* interactable, Completion completeDlg) override;
    void Activate() override;
    void Deactivate() override;

private:
    void Awake() override;
    void RequireHammerFor(const buildings::Building& site);
    bool MayPay(IInteractable* interactable);
    void Pour(buildings::Building& site);
    void Strike(buildings::Building& site, Resource& blow);

    engine::Asset<Resource> constructionResource;  ///< The hammer is the tool that collects it.
    /// The factor of `pouringCooldown`, from the activation (0) to `timeForMinCooldown` (1).
    engine::AnimationCurve cooldownCurveForResourcePouring;
    float timeForMinCooldown = 0;  ///< Seconds; from then on the steps grow instead.
    float pouringCooldown = 0.5f;
    float timeToMultiply = 0.5f;  ///< Seconds between two growths of the step.

    bool constructWithResourcePouring = false;
    engine::Handle<Tool> hammer;
    double startingTime = 0;
    int multiplier = 1;  ///< The amount of one pouring step.
    engine::Subscription multiplying;
    engine::Subscription collectSubscription;
};

}  // namespace gathering
