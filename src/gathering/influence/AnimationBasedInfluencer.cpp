/*
 * Carries out one step of tool work: check the target, take up the tool, swing, then hand the gain
 * to the subclass through `OnToolUsed`. A step waits on a race between the landing swing and the
 * target's depletion, and whichever comes first completes it. `Deactivate` ends the waiting steps
 * and clears the shared stream.
 */
#include "gathering/influence/AnimationBasedInfluencer.h"

#include "engine/core/Log.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/characters/Character.h"
#include "gathering/characters/Tool.h"
#include "gathering/resources/ResourceBehaviours.h"

namespace gathering {

using engine::Log;

void AnimationBasedInfluencer::Describe(engine::Schema<AnimationBasedInfluencer>& schema) {
    schema.Base<BaseInfluencer>();
    schema.Field("limits", &AnimationBasedInfluencer::limits);
    schema.Field("overrideCooldown", &AnimationBasedInfluencer::overrideCooldown);
    schema.Field("cooldown", &AnimationBasedInfluencer::cooldown);
    schema.Field("overrideRunning", &AnimationBasedInfluencer::overrideRunning);
    schema.Field("lookToResource", &AnimationBasedInfluencer::lookToResource);
}

// False means that the influencer does not apply; a throw means that it would, but for the
// player's tool. Ownership is tested before level, so a tool that is not owned is reported as
// missing rather than weak. A level equal to the required one passes.
bool AnimationBasedInfluencer::CanInfluence(IInteractable* interactable) {
    if (!overrideRunning && character->Running()) return false;
    const auto* target = dynamic_cast<const InteractableResourceBehaviour*>(interactable);
    if (!target) return false;

    Tool* tool = character->GetToolFor(*target);
    if (!tool) {
        if (Log::Enabled()) {
            Log::Error("[{}]No tool found. Interactable: {}", engine::TypeName(typeid(*this)),
                       target->Object().Name());
        }
        return false;
    }
    if (!tool->IsEnabled()) throw DoesNotHaveTheRequiredTool(*tool);
    const int requiredLevel = target->RequiredToolLevel();
    if (tool->CurrentLevel() < requiredLevel) throw RequiresHigherLevelTool(*tool, requiredLevel);
    return limits.Check(target->Object(), Object());
}

// The check is repeated here because the target or the character may have changed since the last
// one. A refusal thrown by it leaves this method before the tool is put away or the step
// completed.
void AnimationBasedInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (!CanInfluence(interactable)) {
        Deactivate();
        return Complete(completeDlg);
    }
    // `CanInfluence` has already established this type, so the cast to a reference does not throw.
    auto& target = dynamic_cast<InteractableResourceBehaviour&>(*interactable);
    currentTool = character->GetEnabledToolFor(target);
    currentTool->Activate();
    const int amount = currentTool->InfluenceAmount();
    if (amount > 0) Swing(target, amount, std::move(completeDlg));
    Log::Info("[{}] Resource Collected Type: {} - Amount: {}", "ResourceInfluencer", target.Key().ToString(),
              amount);
}

void AnimationBasedInfluencer::Swing(InteractableResourceBehaviour& target, int amount,
                                     Completion completeDlg) {
    if (lookToResource) Object().Face(target.Object().Position() - Object().Position());
    collect = currentTool->Collect(amount);

    // Both outcomes are brought to one type so that they can be merged: null stands for depletion,
    // a pointer for a landed swing. The pointer refers to the packet being delivered and must not
    // be kept after the callback.
    const auto emptied = ObserveDepletion(target).Map([]() -> const Resource* { return nullptr; });
    const auto landed = collect->Map([](const Resource& gained) { return &gained; });
    // Steps may overlap, as taps make them; `Deactivate` ends them all.
    if (!toolSwingSubscription.Alive()) toolSwingSubscription.Renew(Lifetime());
    engine::Merge(emptied, landed)
        .First()
        .Subscribe(toolSwingSubscription.Span(),
                   [this, aimedAt = engine::Handle(target),
                    completeDlg = std::move(completeDlg)](const Resource* gained) {
                       // The target may have been destroyed during the swing, so the handle is
                       // tested as well as the gain.
                       if (gained && aimedAt) {
                           Land(*gained, *aimedAt);
                       } else {
                           Log::Warning("The target ran empty before the swing landed");
                       }
                       if (Log::Enabled())
                           Log::Info("[{}] Collecting complete", engine::TypeName(typeid(*this)));
                       // Cleared before completing, because the completion may start the next
                       // step, whose new stream would otherwise be wiped.
                       collect.reset();
                       Complete(completeDlg);
                   });
}

void AnimationBasedInfluencer::Land(const Resource& gained, InteractableResourceBehaviour& target) {
    if (const auto* swung =
            framework::AssetReferences::Instance().GetVariableValue<engine::Signal*>("OnToolSwing")) {
        swung->RaiseOn(Object(), {*this});
    }
    // `OnToolUsed` takes a packet that it may change, so it gets a copy of the const one.
    Resource packet(gained.Key(), gained.CurrentAmount());
    OnToolUsed(packet, target);
}

// May be called before any tool was taken up, hence the null check.
void AnimationBasedInfluencer::Deactivate() {
    if (currentTool) currentTool->Deactivate();
    toolSwingSubscription.Dispose();
    collect.reset();
}

void MeleeAttackInfluencer::OnToolUsed(Resource& gainedResource, InteractableResourceBehaviour& target) {
    target.OnInfluenced(*this, &gainedResource);
}

}  // namespace gathering
