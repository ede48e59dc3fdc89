/*
 * Ties the use of a building to its site: Awake finds the Building on the same object, interaction
 * stays closed until that is built, and an influence raises the event before the subclass
 * responds.
 */
#include "buildings/usable/BaseInteractableBuilding.h"

#include "buildings/sites/Building.h"

namespace buildings {

void BaseInteractableBuilding::Describe(engine::Schema<BaseInteractableBuilding>& schema) {
    schema.Base<IInteractable>();
    schema.Field("OnEveryInfluence", &BaseInteractableBuilding::OnEveryInfluence);
}

void BaseInteractableBuilding::OnInfluenced(gathering::IInfluencer& influencer,
                                            gathering::IResource* change) {
    OnEveryInfluence.Invoke({influencer, change, nullptr});
    OnInternalInfluenced(influencer, change);
}

bool BaseInteractableBuilding::InteractionEnabled() const {
    // Until Awake has run the handle is empty, and the answer is no.
    return building && building->Built();
}

void BaseInteractableBuilding::Awake() {
    building = Object().RequireComponent<Building>();
}

}  // namespace buildings
