/*
 * Keeps a tutorial arrow on a target by copying the target's position on each game update. Show
 * moves the component's own object but switches the child arrow, so hiding leaves the component
 * itself running, and the child's disabling is what ends the updates.
 */
#include "buildings/guidance/ActiveBuildingArrow.h"

#include "framework/state/GameStateObservables.h"

namespace buildings {

void ActiveBuildingArrow::Describe(engine::Schema<ActiveBuildingArrow>& schema) {
    schema.Required("arrow", &ActiveBuildingArrow::arrow);
    schema.Field("playedTutorial", &ActiveBuildingArrow::playedTutorial);
    schema.Method("Instance", &ActiveBuildingArrow::Instance);
    schema.Method("Show", &ActiveBuildingArrow::Show);
    schema.Method("Active", &ActiveBuildingArrow::Active);
    schema.Method("Hide", &ActiveBuildingArrow::Hide);
    schema.Method("Destroy", &ActiveBuildingArrow::Destroy);
}

void ActiveBuildingArrow::Show(ITutorialArrowTarget& target) {
    if (!arrow) return;
    // At once, or it would be drawn for a frame where it last stood.
    Object().SetPosition(target.Transform().Position());
    arrow->SetActive(true);
    // Renew drops the previous subscription, so two targets do not pull at the arrow in turn. A
    // destroyed target empties the handle, and Hide then ends this stream.
    framework::GameStateObservables::Instance()
        .ObserveGameUpdate()
        .TakeUntil(arrow->ObserveDisabled())
        .Subscribe(following.Renew(Lifetime()), [this, followed = engine::Handle(target)] {
            followed ? Object().SetPosition(followed->Transform().Position()) : Hide();
        });
}

void ActiveBuildingArrow::Hide() const {
    if (arrow) arrow->SetActive(false);
}

void ActiveBuildingArrow::Start() {
    playedTutorial.Value() ? Object().DestroyNow() : Hide();
}

}  // namespace buildings
