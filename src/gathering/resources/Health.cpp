/*
 * Answers each influence on a figure's hit points by spawning the blood effect, if one is set, at
 * its position and logging the current amount.
 */
#include "gathering/resources/Health.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace gathering {

void Health::Describe(engine::Schema<Health>& schema) {
    schema.Base<InteractableResourceBehaviour>();
    schema.Field("bloodEffect", &Health::bloodEffect);
}

void Health::OnInternalInfluenced(IInfluencer&, IResource*) {
    if (bloodEffect) bloodEffect->Instantiate(Object().Position());
    engine::Log::Info("[{}] Influenced - Remaining: {}", "Health", CurrentAmount());
}

}  // namespace gathering
