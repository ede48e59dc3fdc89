/*
 * Turns a bite into a damage packet and hands it to the target's health within the same call, with
 * no swing to wait for.
 */
#include "gathering/influence/AnimalAttackInfluencer.h"

#include "gathering/characters/Character.h"
#include "gathering/resources/Health.h"

namespace gathering {

void AnimalAttackInfluencer::Describe(engine::Schema<AnimalAttackInfluencer>& schema) {
    schema.Base<IInfluencer>();
    schema.Required("damage", &AnimalAttackInfluencer::damage);
    schema.Required("resource", &AnimalAttackInfluencer::resource);
}

// A null target fails the cast and gives false. Health on an object without a `Character`
// component is refused too.
bool AnimalAttackInfluencer::CanInfluence(IInteractable* interactable) {
    const auto* health = dynamic_cast<const Health*>(interactable);
    return health && health->Object().GetComponent<Character>();
}

void AnimalAttackInfluencer::Influence(IInteractable* interactable, Completion completeDlg) {
    if (!CanInfluence(interactable)) return;
    // The packet is a local, lent to the target for the length of the call.
    Resource packet(resource->Key(), damage.Value());
    interactable->OnInfluenced(*this, &packet);
    Complete(completeDlg);
}

}  // namespace gathering
