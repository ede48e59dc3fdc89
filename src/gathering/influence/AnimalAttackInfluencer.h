#pragma once

#include "framework/blackboards/HybridVariable.h"
#include "gathering/influence/BaseInfluencer.h"

namespace gathering {

/// A bite: it needs no tool, and hurts a character at once. A step on anything else does not complete.
class AnimalAttackInfluencer final : public engine::Component, public IInfluencer {
public:
    static void Describe(engine::Schema<AnimalAttackInfluencer>& schema);

    float Cooldown() const override { return DefaultInfluenceCooldown(); }
    int Priority() const override { return 0; }
    bool InfluencerEnabled() const override { return true; }
    bool PoursResource() const override { return false; }
    bool CanInfluence(IInteractable* interactable) override;
    void Influence(IInteractable* interactable, Completion completeDlg) override;
    engine::Stream<> OnPreInfluence(IInteractable*) override { return engine::Just(); }
    void Activate() override {}
    void Deactivate() override {}

private:
    framework::HybridVariable<int> damage;
    engine::Asset<Resource> resource;  ///< The kind of the damage.
};

}  // namespace gathering
