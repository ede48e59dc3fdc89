#pragma once

#include "engine/scene/GameObject.h"
#include "gathering/influence/Influence.h"

namespace gathering {

class Character;

/// Seconds between two steps of an influencer that has no cooldown of its own.
float DefaultInfluenceCooldown();

/// Calls the completion, if there is one.
inline void Complete(const Completion& completeDlg) {
    if (completeDlg) completeDlg();
}

/// An influencer on a character's object. A subclass's `Awake` runs this one first.
class BaseInfluencer : public engine::Component, public IInfluencer {
public:
    static void Describe(engine::Schema<BaseInfluencer>& schema);

    float Cooldown() const override { return DefaultInfluenceCooldown(); }
    int Priority() const override { return priority; }
    bool InfluencerEnabled() const override { return true; }
    bool PoursResource() const override { return true; }
    engine::Stream<> OnPreInfluence(IInteractable*) override { return engine::Just(); }
    void Activate() override {}
    void Deactivate() override {}

protected:
    void Awake() override;

    engine::Handle<Character> character;

private:
    int priority = Priority::INFLUENCER_DEFAULT;
};

/// Lets taps on the screen drive another influencer: `Influence` only notes what the next taps act on.
class TapBasedInfluencer final : public BaseInfluencer {
public:
    static void Describe(engine::Schema<TapBasedInfluencer>& schema);

    /// Just before the inner influencer.
    int Priority() const override;
    bool CanInfluence(IInteractable* target) override { return influencer->CanInfluence(target); }
    void Influence(IInteractable* target, Completion completion) override;
    void Activate() override;
    void Deactivate() override;

private:
    engine::Handle<BaseInfluencer> influencer;
    engine::Handle<IInteractable> interactable;
    Completion completeDlg;
    engine::Subscription tapSubscription;
};

/// Whether a target is far enough ahead, and near enough.
struct TransformLimits {
    static void Describe(engine::Schema<TransformLimits>& schema);

    bool Check(const engine::GameObject& target, const engine::GameObject& transform) const;

    bool limitLookAt = false;
    float minDot = 0;  ///< The cosine of the widest angle from straight ahead.
    bool limitDistance = false;
    float maxDistance = 0;
};

}  // namespace gathering
