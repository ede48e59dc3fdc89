/*
 * Turns any influence on the ship into the event named in data and sends it to the linked graph;
 * influencer and resource play no part.
 */
#include "buildings/usable/Ship.h"

#include "engine/data/Schema.h"
#include "engine/graph/GraphOwner.h"

namespace buildings {

void Ship::Describe(engine::Schema<Ship>& schema) {
    schema.Base<BaseInteractableBuilding>();
    schema.Required("flowScriptController", &Ship::flowScriptController);
    schema.Required("eventName", &Ship::eventName);
}

void Ship::OnInternalInfluenced(gathering::IInfluencer&, gathering::IResource*) {
    flowScriptController->SendEvent(eventName);
}

}  // namespace buildings
