/*
 * Hands objects to the player's target indicator. A site goes through a chain of waits first: the
 * game has to start, its object has to be active, and 30 more frames have to pass. Each wait is
 * bound to the component's lifetime, so removing the component cancels what is left of the chain.
 */
#include "buildings/guidance/ArrowTargets.h"

#include "agents/indicators/PlayerTargetIndicator.h"
#include "buildings/sites/Building.h"
#include "engine/reactive/Timers.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"
#include "framework/blackboards/Persistents.h"
#include "framework/state/GameStateObservables.h"

namespace buildings {

using agents::PlayerTargetIndicator;

namespace {

constexpr int kFramesBeforeTargeting = 30;

struct LatestTarget {
    engine::Handle<ShowThisBuilding> target;
};

}  // namespace

void ShowThisBuilding::Describe(engine::Schema<ShowThisBuilding>& schema) {
    schema.Field("building", &ShowThisBuilding::building);
    schema.Method("Current", &ShowThisBuilding::Current);
}

engine::Handle<ShowThisBuilding> ShowThisBuilding::Current() {
    return engine::Slot<LatestTarget>().target;
}

void ShowThisBuilding::Awake() {
    if (framework::Persistents::Instance().GetVariableValue<bool>(
            framework::GlobalBlackboardConstants::Persistents::PlayedIntroduction))
        return DestroyComponentNow();
    if (!building) building = Object().GetComponent<Building>();
    if (!building) throw engine::Error("[ShowThisBuilding] Requires a building component");
}

void ShowThisBuilding::Start() {
    if (!building) return;
    // Whether the site is built is asked at game start and not here, so one that is complete by
    // then does not take the indicator.
    framework::GameStateObservables::Instance().ObserveGameStart().Subscribe(
        Lifetime(), [this] { building->Built() ? DestroyComponentNow() : AwaitShowing(); });
}

void ShowThisBuilding::AwaitShowing() {
    const engine::Stream<> shown = Object().IsActive() ? engine::Just() : Object().ObserveEnabled();
    shown.Delay(engine::AfterFrames(kFramesBeforeTargeting)).Subscribe(Lifetime(), [this] {
        BecomeTarget();
    });
}

void ShowThisBuilding::BecomeTarget() {
    PlayerTargetIndicator::Instance().SetTarget(this);
    engine::Slot<LatestTarget>().target = this;
    // A site that was completed during the waits reports that at once and gives the indicator
    // straight back.
    building->ObserveBuildCompleted().First().Subscribe(Lifetime(), [this] {
        PlayerTargetIndicator& indicator = PlayerTargetIndicator::Instance();
        // Another target may have taken over meanwhile, and clearing without this test would
        // remove that one.
        if (indicator.IsShowing(this)) indicator.SetTarget(nullptr);
        DestroyComponentNow();
    });
}

void ShowThisObject::Start() {
    PlayerTargetIndicator::Instance().SetTarget(this);
}

}  // namespace buildings
