/*
 * Pays a character's stock into a building site in one of two modes, chosen once in `Awake`.
 * Pouring pays at once in each step, while the hammer mode starts a swing and pays when the tool
 * reports it. Both go through `MayPay`, which turns the refusals of `CanInfluence` into a silent
 * false. `Activate` restarts the clock and the step size that pouring uses, and `Deactivate` ends
 * the growth and a pending swing.
 */
#include "gathering/influence/ConstructionInfluencer.h"

#include "buildings/sites/Building.h"
#include "engine/core/Clock.h"
#include "engine/reactive/Timers.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"
#include "gathering/characters/Character.h"
#include "gathering/characters/Player.h"
#include "gathering/characters/Tool.h"

namespace gathering {

using buildings::Building;
namespace names = framework::GlobalBlackboardConstants;

void ConstructionInfluencer::Describe(engine::Schema<ConstructionInfluencer>& schema) {
    schema.Base<BaseInfluencer>();
    schema.Required("constructionResource", &ConstructionInfluencer::constructionResource);
    schema.Required("cooldownCurveForResourcePouring",
                    &ConstructionInfluencer::cooldownCurveForResourcePouring);
    schema.Field("timeForMinCooldown", &ConstructionInfluencer::timeForMinCooldown);
    schema.Field("pouringCooldown", &ConstructionInfluencer::pouringCooldown);
    schema.Field("timeToMultiply", &ConstructionInfluencer::timeToMultiply);
}

float ConstructionInfluencer::Cooldown() const {
    if (!constructWithResourcePouring) return BaseInfluencer::Cooldown();
    const auto elapsed = static_cast<float>(engine::Clock::RealTime() - startingTime);
    // With `pouringCooldown` 0.5 and `timeForMinCooldown` 4, one second after activation t is
    // 0.25; a curve value of 0.8 there gives 0.4 seconds. A time of zero goes straight to the
    // curve's end and avoids the division.
    const float t = timeForMinCooldown > 0 ? engine::Clamp01(elapsed / timeForMinCooldown) : 1;
    return pouringCooldown * cooldownCurveForResourcePouring.Evaluate(t);
}

bool ConstructionInfluencer::CanInfluence(IInteractable* interactable) {
    auto* site = dynamic_cast<Building*>(interactable);
    if (!site || (!constructWithResourcePouring && character->Running())) return false;
    if (site->Built()) throw BuildingAlreadyBuiltException();
    // Also stores the hammer that `Influence` uses, so this check must come before each swing.
    if (!constructWithResourcePouring) RequireHammerFor(*site);

    const PaymentCheck check = site->CanConsume(character->Owner());
    if (check) return true;
    // A site without a cost asks for nothing, and has reported that itself.
    if (check.missingResources->empty()) return false;
    throw NotEnoughResourceException(*check.missingResources);
}

void ConstructionInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (!MayPay(interactable)) return;
    // A handle, as the site may be gone by the time the swing lands; the step then completes
    // without payment.
    const engine::Handle<Building> site = dynamic_cast<Building*>(interactable);
    if (constructWithResourcePouring) {
        Pour(*site);
        return Complete(completeDlg);
    }
    hammer->Activate();
    hammer->Collect(hammer->InfluenceAmount())
        .Subscribe(collectSubscription.Renew(Lifetime()), [this, site, completeDlg](const Resource& swing) {
            // A copy, because `OnInfluenced` takes a packet that it may change and the swing is
            // const.
            Resource blow(swing.Key(), swing.CurrentAmount());
            if (site) Strike(*site, blow);
            Complete(completeDlg);
        });
}

void ConstructionInfluencer::Activate() {
    startingTime = engine::Clock::RealTime();
    multiplier = 1;
    // The step stays at 1 until `timeForMinCooldown` has passed, then grows by 1 with each tick of
    // the interval: after three ticks a pouring step offers 4. The sum saturates instead of
    // overflowing.
    engine::Timer(timeForMinCooldown)
        .SwitchMap([period = timeToMultiply] { return engine::Interval(period); })
        .Subscribe(multiplying.Renew(Lifetime()),
                   [this] { multiplier = engine::SaturatingAdd(multiplier, 1); });
}

void ConstructionInfluencer::Deactivate() {
    // In pouring mode no hammer is fetched, so the handle may be empty.
    if (hammer) hammer->Deactivate();
    collectSubscription.Dispose();
    multiplying.Dispose();
}

void ConstructionInfluencer::Awake() {
    BaseInfluencer::Awake();
    constructWithResourcePouring = framework::GameConfigs::Instance().GetVariableValue<bool>(
        names::GameConfigs::ConstructWithResourcePouring);
}

void ConstructionInfluencer::RequireHammerFor(const Building& site) {
    hammer = character->GetToolFor(*constructionResource);
    if (!hammer) throw engine::Error("there is no tool for {}", constructionResource->Key().ToString());
    if (!hammer->IsEnabled()) throw DoesNotHaveTheRequiredTool(*hammer);
    // A level 2 hammer is refused where level 3 is required; an equal level passes.
    if (hammer->CurrentLevel() < site.RequiredToolLevel())
        throw RequiresHigherLevelTool(*hammer, site.RequiredToolLevel());
}

bool ConstructionInfluencer::MayPay(IInteractable* interactable) {
    try {
        return CanInfluence(interactable);
    } catch (const std::exception&) {
        return false;
    }
}

void ConstructionInfluencer::Pour(Building& site) {
    const Resource spentResource(constructionResource->Key(), multiplier);
    site.Consume(character->Owner(), &spentResource);
    site.OnInfluenced(*this, nullptr);
}

void ConstructionInfluencer::Strike(Building& site, Resource& blow) {
    const auto* swung = framework::AssetReferences::Instance().GetVariableValue<engine::Signal*>(
        names::AssetReferences::OnToolSwing);
    if (swung) swung->RaiseOn(Object(), {this});
    site.Consume(character->Owner(), &blow);
    site.OnInfluenced(*this, &blow);
}

}  // namespace gathering
