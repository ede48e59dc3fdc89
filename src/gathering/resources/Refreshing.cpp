/*
 * Renews harvested sources in two ways: Regrow adds units step by step, and Relocate warps a
 * depleted source to another point. Both set up their streams once in Start and bind them to their
 * own lifetime.
 */
#include "gathering/resources/Refreshing.h"

#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "gathering/resources/Pieces.h"
#include "gathering/resources/ResourceInstantiationPoint.h"

namespace gathering {

using framework::GameStateObservables;

void Regrow::Describe(engine::Schema<Regrow>& schema) {
    schema.Field("timeForStepGrow", &Regrow::timeForStepGrow);
    schema.Field("interactableResource", &Regrow::interactableResource);
    schema.Field("piecedCollectableResource", &Regrow::piecedCollectableResource);
}

void Regrow::Start() {
    if (!interactableResource)
        interactableResource = Object().RequireComponent<CollectableInteractableResource>();
    // The search runs on the source's object, which is a different one from this if
    // `interactableResource` was configured elsewhere.
    if (!piecedCollectableResource) {
        piecedCollectableResource =
            interactableResource->Object().RequireComponent<PiecedCollectableResource>();
    }
    // Each new signal drops the running interval and starts another. At 10 seconds a step, a
    // signal after 9 seconds puts the next unit 10 seconds away instead of 1.
    interactableResource->ObserveNotFull()
        .SwitchMap([this] {
            return engine::Interval(timeForStepGrow.Value())
                .TakeUntil(GameStateObservables::Instance().ObserveGameEnd())
                .TakeUntil(interactableResource->ObserveFull());
        })
        .Subscribe(Lifetime(), [this] { Grow(); });
}

void Regrow::Grow() const {
    if (!interactableResource || !piecedCollectableResource) return;
    // One piece and one unit are added together, so the pieces shown keep step with the amount.
    piecedCollectableResource->EnableLastPiece();
    interactableResource->Increase(1);
}

void Relocate::Describe(engine::Schema<Relocate>& schema) {
    schema.Field("delay", &Relocate::delay);
}

void Relocate::Start() {
    const engine::Handle source = Object().RequireComponent<CollectableInteractableResource>();
    GameStateObservables::Instance()
        .ObserveGameStart()
        .FlatMap([source] { return ObserveDepletion(*source); })
        .Delay(engine::Timer(delay))
        .Subscribe(Lifetime(), [source] { ResourceInstantiationPoint::WarpToRandom(*source); });
}

}  // namespace gathering
