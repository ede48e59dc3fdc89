/*
 * Derives the behaviour of objects that hold resources from one observable amount. Changes go
 * through SetAmount, while fullness and depletion are filters over the amount's stream instead of
 * stored flags. The limited kind corrects its amount through a subscription of its own from Start
 * on. The interactable kind is worn down by influences and refilled by Replenish. Because the
 * stream gives the current amount on subscribing, a condition that already holds is signalled at
 * once.
 */
#include "gathering/resources/ResourceBehaviours.h"

#include "engine/scene/GameObject.h"
#include "gathering/resources/Pieces.h"

namespace gathering {

// Signals per amount, not per crossing of zero: 0 followed by -2 gives two signals. A caller that
// wants one takes First().
engine::Stream<> ObserveDepletion(const IResource& resource) {
    return resource.ObserveAmount().Filter([](int amount) { return amount <= 0; }).AsUnit();
}

void BaseResourceBehaviour::Describe(engine::Schema<BaseResourceBehaviour>& schema) {
    schema.Base<IResource>();
    schema.Field("resourceTemplate", &BaseResourceBehaviour::resourceTemplate);
    schema.Field("OnEveryInfluenced", &BaseResourceBehaviour::OnEveryInfluenced);
    schema.Field("OnDepleted", &BaseResourceBehaviour::OnDepleted);
    schema.Method("ResourceTemplate", &BaseResourceBehaviour::ResourceTemplate);
    schema.Method("Reduce", &BaseResourceBehaviour::Reduce);
    schema.Method("Increase", &BaseResourceBehaviour::Increase);
}

// Saturates at the limits of int instead of overflowing. Reducing 3 by 5 stores -2 here; a limited
// resource that has started then corrects that to 0.
void BaseResourceBehaviour::Reduce(int amount) {
    SetAmount(engine::SaturatingSubtract(CurrentAmount(), amount));
}

void BaseResourceBehaviour::Increase(int amount) {
    SetAmount(engine::SaturatingAdd(CurrentAmount(), amount));
}

void LimitedResourceBehaviour::Describe(engine::Schema<LimitedResourceBehaviour>& schema) {
    schema.Base<BaseResourceBehaviour>();
    schema.Field("capacity", &LimitedResourceBehaviour::capacity);
    schema.Field("OnCollectedAmount", &LimitedResourceBehaviour::OnCollectedAmount);
    schema.Method("IsFull", &LimitedResourceBehaviour::IsFull);
    schema.Method("IsEmpty", &LimitedResourceBehaviour::IsEmpty);
    schema.Method("Capacity", &LimitedResourceBehaviour::Capacity);
    schema.Method("CollectedAmount", &LimitedResourceBehaviour::CollectedAmount);
    schema.Method("ObserveFull", &LimitedResourceBehaviour::ObserveFull);
    schema.Method("ObserveEmpty", &LimitedResourceBehaviour::ObserveEmpty);
}

// Capacity is read again for each amount, so a change of capacity alone signals nothing until the
// amount next changes.
engine::Stream<> LimitedResourceBehaviour::ObserveFull() const {
    return ObserveAmount().Filter([this](int amount) { return amount >= Capacity(); }).AsUnit();
}

engine::Stream<> LimitedResourceBehaviour::ObserveEmpty() const {
    return ObserveDepletion(*this);
}

void LimitedResourceBehaviour::Awake() {
    // Subscribed before Start adds the correction, so the event also fires for an amount that is
    // still out of bounds.
    ObserveAmount().Subscribe(Lifetime(), [this] { OnCollectedAmount.Invoke(); });
}

void LimitedResourceBehaviour::Start() {
    // With a capacity of 10, 14 becomes 10 and -3 becomes 0; the outer max makes 0 win even over a
    // negative capacity. The nested SetAmount settles because a value within bounds maps to
    // itself, which is no further change.
    ObserveAmount().Subscribe(Lifetime(),
                              [this] { SetAmount(std::max(std::min(CurrentAmount(), Capacity()), 0)); });
}

void InteractableResourceBehaviour::Describe(engine::Schema<InteractableResourceBehaviour>& schema) {
    schema.Base<BaseResourceBehaviour>();
    schema.Base<IInteractable>();
    // The base describes this as a plain field; here it is required, since Key() dereferences the
    // template.
    schema.Required("resourceTemplate", &InteractableResourceBehaviour::resourceTemplate);
    schema.Field("initialAmount", &InteractableResourceBehaviour::initialAmount);
    schema.Field("requiredToolLevel", &InteractableResourceBehaviour::requiredToolLevel);
    schema.Method("InitialAmount", &InteractableResourceBehaviour::InitialAmount);
    schema.Method("RequiredToolLevel", &InteractableResourceBehaviour::RequiredToolLevel);
    schema.Method("Replenish", &InteractableResourceBehaviour::Replenish);
    schema.Method("ObserveFull", &InteractableResourceBehaviour::ObserveFull);
    schema.Method("ObserveNotFull", &InteractableResourceBehaviour::ObserveNotFull);
}

// The amount drops first, so subscribers to the amount hear of the hit before either event, and
// listeners to the events read the new amount. From 3, a change of 5 leaves -2 and raises both
// events. A null change takes nothing off but is still announced. The amount is read again after
// OnEveryInfluenced, so a listener that refills the source there prevents OnDepleted.
void InteractableResourceBehaviour::OnInfluenced(IInfluencer& influencer, IResource* change) {
    Reduce(change ? change->CurrentAmount() : 0);
    const InfluenceData data{influencer, change, nullptr};
    OnEveryInfluenced.Invoke(data);
    if (CurrentAmount() <= 0) OnDepleted.Invoke(data);
    OnInternalInfluenced(influencer, change);
}

// The pieces are enabled before the amount is set, so whoever reacts to the new amount finds them
// shown. A pieced source takes its amount from the piece count, and ObserveFull signals for it
// only if that count equals InitialAmount().
void InteractableResourceBehaviour::Replenish() {
    auto* pieced = Object().GetComponent<PiecedCollectableResource>();
    if (pieced) pieced->EnableAllPieces();
    SetAmount(pieced ? pieced->InteractablePieceCount() : InitialAmount());
}

engine::Stream<> InteractableResourceBehaviour::ObserveFull() const {
    return ObserveAmount().Filter([this](int amount) { return amount == InitialAmount(); }).AsUnit();
}

// An amount above the initial one is in neither stream: with 5 initially, 5 is full, 4 is not
// full, and 6 signals nothing.
engine::Stream<> InteractableResourceBehaviour::ObserveNotFull() const {
    return ObserveAmount().Filter([this](int amount) { return amount < InitialAmount(); }).AsUnit();
}

}  // namespace gathering
