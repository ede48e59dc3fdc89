#pragma once

#include "engine/scene/Component.h"
#include "framework/blackboards/HybridVariable.h"
#include "gathering/influence/Influence.h"

namespace gathering {

/// An amount of one kind that lives on an object. It is 0 until something sets it.
class BaseResourceBehaviour : public engine::Component, public IResource {
public:
    static void Describe(engine::Schema<BaseResourceBehaviour>& schema);

    void SetAmount(int amount) override { held.Set(amount); }
    int CurrentAmount() const override { return held.Get(); }
    engine::Stream<int> ObserveAmount() const override { return held.Observe(); }
    const ResourceKey& Key() const override { return resourceTemplate->Key(); }
    const engine::Asset<Resource>& ResourceTemplate() const { return resourceTemplate; }

    /// Neither is bounded.
    virtual void Reduce(int amount);
    virtual void Increase(int amount);

    bool SameWithResource(const IResource& resource) const { return SameWithResource(resource.Key()); }
    bool SameWithResource(const ResourceKey& resourceKey) const { return Key() == resourceKey; }

    InfluencedEvent OnEveryInfluenced;
    /// After an influence that leaves 0 or less.
    InfluencedEvent OnDepleted;

protected:
    engine::Asset<Resource> resourceTemplate;

private:
    engine::Property<int> held;
};

/// From its start on, an amount above the capacity or below 0 is corrected at once; subscribers see both.
class LimitedResourceBehaviour : public BaseResourceBehaviour {
public:
    static void Describe(engine::Schema<LimitedResourceBehaviour>& schema);

    bool IsFull() const { return CurrentAmount() >= Capacity(); }
    bool IsEmpty() const { return CurrentAmount() <= 0; }
    int Capacity() const { return capacity.Value(); }
    int CollectedAmount() const { return CurrentAmount(); }

    /// Each amount that is so, the current one included.
    engine::Stream<> ObserveFull() const;
    engine::Stream<> ObserveEmpty() const;

    /// At wake and at every change.
    engine::Event<> OnCollectedAmount;

protected:
    void Awake() override;
    void Start() override;

    framework::HybridVariable<int> capacity;
};

/// What influencers wear down. It is full from its start on.
class InteractableResourceBehaviour : public BaseResourceBehaviour, public IInteractable {
public:
    static void Describe(engine::Schema<InteractableResourceBehaviour>& schema);

    void OnInfluenced(IInfluencer& influencer, IResource* change) override;
    int Priority() const override { return Priority::INTERACTABLE_DEFAULT; }
    bool InteractionEnabled() const override { return CurrentAmount() > 0; }

    int InitialAmount() const { return initialAmount.Value(); }
    int RequiredToolLevel() const { return requiredToolLevel.Value(); }
    /// Makes it full again, with all its pieces shown.
    void Replenish();

    /// Each amount that equals the initial one, the current one included.
    engine::Stream<> ObserveFull() const;
    /// Likewise below the initial one.
    engine::Stream<> ObserveNotFull() const;

protected:
    void Start() override { SetAmount(InitialAmount()); }
    virtual void OnInternalInfluenced(IInfluencer& influencer, IResource* change) = 0;

    framework::HybridVariable<int> initialAmount;

private:
    framework::HybridVariable<int> requiredToolLevel;
};

/// Each amount of 0 or less, the current one included.
engine::Stream<> ObserveDepletion(const IResource& resource);

}  // namespace gathering
