/*
 * Holds what influencers share: the default cooldown, the character lookup, the reach and
 * direction limits, and a wrapper that makes another influencer wait for taps. The wrapper's
 * `Influence` only stores the target and completion; each tap while it is active passes them on.
 */
#include "gathering/influence/BaseInfluencer.h"

#include "engine/data/Schema.h"
#include "framework/blackboards/Accessors.h"
#include "framework/state/TouchObservables.h"
#include "gathering/characters/Character.h"

namespace gathering {

float DefaultInfluenceCooldown() {
    return framework::GameConfigs::Instance().GetVariableValue<float>("Player_DefaultInfluenceCooldown");
}

void BaseInfluencer::Describe(engine::Schema<BaseInfluencer>& schema) {
    schema.Base<IInfluencer>();
    schema.Field("priority", &BaseInfluencer::priority);
}

// The character must sit on the same object; parents are not searched.
void BaseInfluencer::Awake() {
    character = Object().GetComponent<Character>();
}

void TapBasedInfluencer::Describe(engine::Schema<TapBasedInfluencer>& schema) {
    schema.Base<BaseInfluencer>();
    schema.Required("influencer", &TapBasedInfluencer::influencer);
}

// One below the wrapped influencer, so 5 gives 4; saturation keeps the lowest int from wrapping to
// the highest.
int TapBasedInfluencer::Priority() const {
    return engine::SaturatingSubtract(influencer->Priority(), 1);
}

void TapBasedInfluencer::Influence(IInteractable* target, Completion completion) {
    interactable = target;
    completeDlg = std::move(completion);
}

void TapBasedInfluencer::Activate() {
    influencer->Activate();
    framework::TouchObservables::ObserveTap().Subscribe(tapSubscription.Renew(Lifetime()), [this] {
        // Target and completion are read at the tap, so the latest `Influence` call counts. The
        // completion is copied, not moved, and stays available for further taps.
        influencer->Influence(interactable.Get(), completeDlg);
    });
}

void TapBasedInfluencer::Deactivate() {
    influencer->Deactivate();
    tapSubscription.Dispose();
}

void TransformLimits::Describe(engine::Schema<TransformLimits>& schema) {
    schema.Field("limitLookAt", &TransformLimits::limitLookAt);
    schema.Field("minDot", &TransformLimits::minDot);
    schema.Field("limitDistance", &TransformLimits::limitDistance);
    schema.Field("maxDistance", &TransformLimits::maxDistance);
}

// A `minDot` of 0.5 accepts targets up to 60 degrees off the forward direction.
bool TransformLimits::Check(const engine::GameObject& target, const engine::GameObject& transform) const {
    const engine::Vec3 offset = target.Position() - transform.Position();
    // Rounding may take the product below -1, which is meant to pass every direction.
    if (limitLookAt && std::max(glm::dot(transform.Forward(), engine::Normalized(offset)), -1.0f) < minDot)
        return false;
    // Squares are compared, which spares a root: an offset of (2, 0, 2) gives 8 and passes a
    // `maxDistance` of 3, whose square is 9.
    return !limitDistance || engine::LengthSquared(offset) <= maxDistance * maxDistance;
}

}  // namespace gathering
