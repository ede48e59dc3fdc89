/*
 * Turns resource amounts into events. One component follows a single resource through repeated
 * emptying and refilling; the other waits until each resource of a group has been empty once, not
 * necessarily at the same time.
 */
#include "gathering/resources/ResourceWatchers.h"

#include "framework/state/GameStateObservables.h"

namespace gathering {

void OnResourceChanged::Describe(engine::Schema<OnResourceChanged>& schema) {
    schema.Required("interactableResource", &OnResourceChanged::interactableResource);
    schema.Field("OnDepleted", &OnResourceChanged::OnDepleted);
    schema.Field("OnReplenished", &OnResourceChanged::OnReplenished);
}

void OnResourceChanged::Start() {
    // Each game start replaces the previous watch, and a resource that is already empty then
    // raises OnDepleted at once.
    framework::GameStateObservables::Instance()
        .ObserveGameStart()
        .SwitchMap([this] {
            return interactableResource ? ObserveDepletion(*interactableResource) : engine::Stream<>();
        })
        .SwitchMap([this] {
            // A refill is awaited only after a depletion, so going from 1 to 2 raises nothing. If
            // a listener refills the resource here, ObserveRefill sees that amount immediately.
            OnDepleted.Invoke();
            return ObserveRefill();
        })
        .Subscribe(Lifetime(), [this] { OnReplenished.Invoke(); });
}

engine::Stream<> OnResourceChanged::ObserveRefill() const {
    if (!interactableResource) return {};
    return interactableResource->ObserveAmount()
        .Filter([](int amount) { return amount > 0; })
        .First()
        .AsUnit();
}

void OnResourceGroupChanged::Describe(engine::Schema<OnResourceGroupChanged>& schema) {
    schema.Field("resources", &OnResourceGroupChanged::resources);
    schema.Field("OnDepleted", &OnResourceGroupChanged::OnDepleted);
}

void OnResourceGroupChanged::Start() {
    std::vector<engine::Stream<>> depletions;
    for (const auto& resource : resources) {
        // First() lets each stream complete, which WhenAll waits for. Unset handles are skipped.
        if (resource) depletions.push_back(ObserveDepletion(*resource).First());
    }
    engine::WhenAll(depletions).Subscribe(Lifetime(), [this] { OnDepleted.Invoke(); });
}

}  // namespace gathering
