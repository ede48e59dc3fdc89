/*
 * Registers, under fixed names, the members of interactables, influencers and influence events
 * that data can call or read.
 */
#include "gathering/influence/Influence.h"

#include "engine/data/Schema.h"

namespace gathering {

void IInteractable::Describe(engine::Schema<IInteractable>& schema) {
    schema.Method("InteractionEnabled", &IInteractable::InteractionEnabled);
}

void IInfluencer::Describe(engine::Schema<IInfluencer>& schema) {
    schema.Method("Cooldown", &IInfluencer::Cooldown);
    schema.Method("InfluencerEnabled", &IInfluencer::InfluencerEnabled);
    schema.Method("CanInfluence", &IInfluencer::CanInfluence);
}

// `SourceResource` gets no name here, so data reads only the other two fields.
void InfluenceData::Describe(engine::Schema<InfluenceData>& schema) {
    schema.Property("Influencer", &InfluenceData::Influencer);
    schema.Property("Change", &InfluenceData::Change);
}

}  // namespace gathering
