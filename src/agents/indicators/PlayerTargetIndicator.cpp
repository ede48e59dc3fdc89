/*
 * Guides the player to a tutorial target with one of two arrows: its own while the target is far,
 * and the shared ActiveBuildingArrow when it is near. SetTarget stores the target and aims the
 * constraint, and a throttled game update lets ChooseArrow decide which arrow is visible. Start
 * either removes both arrows, if the tutorial has been played, or subscribes to the signals that
 * later hide or destroy them.
 */
#include "agents/indicators/PlayerTargetIndicator.h"

#include "engine/animation/LookAtConstraint.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"

namespace agents {

using buildings::ActiveBuildingArrow;

namespace {

constexpr int kFramesBetweenChecks = 10;

}  // namespace

void PlayerTargetIndicator::Describe(engine::Schema<PlayerTargetIndicator>& schema) {
    schema.Required("lookAtConstraint", &PlayerTargetIndicator::lookAtConstraint);
    schema.Required("distanceToActiveTheBuildingArrow",
                    &PlayerTargetIndicator::distanceToActiveTheBuildingArrow);
    schema.Required("arrow", &PlayerTargetIndicator::arrow);
    schema.Field("playedTutorial", &PlayerTargetIndicator::playedTutorial);
    schema.Required("onTutorialComplete", &PlayerTargetIndicator::onTutorialComplete);
    schema.Method("Instance", &PlayerTargetIndicator::Instance);
    schema.Method("SetTarget", &PlayerTargetIndicator::SetTarget);
    schema.Method("IsShowing", &PlayerTargetIndicator::IsShowing);
    schema.Method("Hide", &PlayerTargetIndicator::Hide);
}

void PlayerTargetIndicator::SetTarget(buildings::ITutorialArrowTarget* target) {
    if (lookAtConstraint) lookAtConstraint->SetSource(target ? &target->Transform() : nullptr);
    // Setting a target shows nothing yet; the arrow appears with the next ChooseArrow. Clearing it
    // hides both arrows at once, because ChooseArrow does nothing without a target.
    if (target) {
        current.emplace(target);
    } else {
        current.reset();
        Hide();
    }
}

bool PlayerTargetIndicator::IsShowing(const buildings::ITutorialArrowTarget* target) const {
    // No target and a destroyed target both compare as null, so asking with null gives true in
    // either case.
    return (current ? current->Get() : nullptr) == target;
}

// `current` is left as it is, so a later check can show an arrow again. To keep both hidden, call
// SetTarget with null.
void PlayerTargetIndicator::Hide() const {
    engine::Log::Info("[PlayerTargetIndicator] Hiding");
    ShowOwnArrow(false);
    ActiveBuildingArrow::Instance().Hide();
}

void PlayerTargetIndicator::Start() {
    if (playedTutorial.Value()) {
        // The shared arrow is removed along with this object, and the return keeps the
        // subscriptions below from being made on it.
        ActiveBuildingArrow::Instance().Destroy();
        return Object().DestroyNow();
    }
    // Once the tutorial's own is gone, `Instance` makes one without data.
    if (!onTutorialComplete) return;

    onTutorialComplete->Observe().Subscribe(Lifetime(), [this] {
        Object().Destroy();
        ActiveBuildingArrow::Instance().Destroy();
    });
    // The ticks stop with the game, and would leave the arrows standing over the pier as the raft sails off.
    framework::GameStateObservables::Instance().ObserveGameEnd().Subscribe(Lifetime(), [this] { Hide(); });
    // TakeWhile stands before the throttle, so the flag is read on every game update, and the
    // first one that finds the tutorial played ends the checks for good.
    framework::GameStateObservables::Instance()
        .ObserveGameUpdate()
        .TakeWhile([this] { return !playedTutorial.Value(); })
        .Throttle(engine::AfterFrames(kFramesBetweenChecks))
        .Subscribe(Lifetime(), [this] { ChooseArrow(); });
}

void PlayerTargetIndicator::ChooseArrow() {
    // An empty `current` means that no target is set, so there is nothing to do. A handle that
    // yields null means that the target has been destroyed, which is dealt with below.
    if (!current) return;
    buildings::ITutorialArrowTarget* target = current->Get();
    // A target that is gone takes the arrows with it, once: left standing they would point at nothing.
    if (!target) return SetTarget(nullptr);

    // Both sides are squared. With a limit of 5, a target 3 metres along one axis and 4 along
    // another gives 25 <= 25 and counts as close.
    const bool close = engine::DistanceSquared(target->Transform().Position(), Object().Position()) <=
                       distanceToActiveTheBuildingArrow * distanceToActiveTheBuildingArrow;
    ActiveBuildingArrow& buildingArrow = ActiveBuildingArrow::Instance();
    // Exactly one of the two arrows is asked to show at each check, so they swap as the player
    // crosses the limit.
    close ? buildingArrow.Show(*target) : buildingArrow.Hide();
    ShowOwnArrow(!close);
}

void PlayerTargetIndicator::ShowOwnArrow(bool shown) const {
    if (arrow) arrow->SetActive(shown);
}

}  // namespace agents
