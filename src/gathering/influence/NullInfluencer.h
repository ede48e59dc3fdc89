#pragma once

#include "gathering/influence/BaseInfluencer.h"

namespace gathering {

/// Stands where no influencer was chosen.
class NullInfluencer : public engine::Tracked, public IInfluencer {
public:
    static void Describe(engine::Schema<NullInfluencer>& schema);
    static NullInfluencer& Instance();

    float Cooldown() const override { return DefaultInfluenceCooldown(); }
    int Priority() const override { return Priority::INFLUENCER_DEFAULT; }
    bool InfluencerEnabled() const override { return false; }
    bool PoursResource() const override { return false; }
    bool CanInfluence(IInteractable*) override { return false; }
    void Influence(IInteractable*, Completion) override {}
    engine::Stream<> OnPreInfluence(IInteractable*) override { return engine::Just(); }
    void Activate() override {}
    void Deactivate() override {}
};

/// Does nothing either, but lets a caller that waits for the completion go on.
class CompletingNullInfluencer final : public NullInfluencer {
public:
    static void Describe(engine::Schema<CompletingNullInfluencer>& schema);
    static CompletingNullInfluencer& Instance();

    void Influence(IInteractable*, Completion completeDlg) override { Complete(completeDlg); }
};

/// Stands in for the influencer of a pour that nobody caused.
class DummyPourInfluencer final : public engine::Tracked, public IInfluencer {
public:
    static void Describe(engine::Schema<DummyPourInfluencer>& schema);
    static DummyPourInfluencer& Instance();

    float Cooldown() const override { return 0; }
    int Priority() const override { return 0; }
    bool InfluencerEnabled() const override { return false; }
    bool PoursResource() const override { return true; }
    bool CanInfluence(IInteractable*) override { return false; }
    void Influence(IInteractable*, Completion) override {}
    engine::Stream<> OnPreInfluence(IInteractable*) override { return engine::Just(); }
    void Activate() override {}
    void Deactivate() override {}
};

/// Stands where no target was chosen.
class NullInteractable final : public engine::Tracked, public IInteractable {
public:
    static void Describe(engine::Schema<NullInteractable>& schema);
    static NullInteractable& Instance();

    void OnInfluenced(IInfluencer&, IResource*) override {}
    int Priority() const override { return Priority::INTERACTABLE_DEFAULT; }
    bool InteractionEnabled() const override { return false; }
};

}  // namespace gathering
