#include "gathering/influence/NullInfluencer.h"

#include "engine/core/Runtime.h"
#include "engine/data/Schema.h"

namespace gathering {

void NullInfluencer::Describe(engine::Schema<NullInfluencer>& schema) {
    schema.Base<IInfluencer>();
    schema.Method("Instance", &NullInfluencer::Instance);
}

NullInfluencer& NullInfluencer::Instance() {
    return engine::Slot<NullInfluencer>();
}

void CompletingNullInfluencer::Describe(engine::Schema<CompletingNullInfluencer>& schema) {
    schema.Base<IInfluencer>();
    schema.Method("Instance", &CompletingNullInfluencer::Instance);
}

CompletingNullInfluencer& CompletingNullInfluencer::Instance() {
    return engine::Slot<CompletingNullInfluencer>();
}

void DummyPourInfluencer::Describe(engine::Schema<DummyPourInfluencer>& schema) {
    schema.Base<IInfluencer>();
    schema.Method("Instance", &DummyPourInfluencer::Instance);
}

DummyPourInfluencer& DummyPourInfluencer::Instance() {
    return engine::Slot<DummyPourInfluencer>();
}

void NullInteractable::Describe(engine::Schema<NullInteractable>& schema) {
    schema.Base<IInteractable>();
    schema.Method("Instance", &NullInteractable::Instance);
}

NullInteractable& NullInteractable::Instance() {
    return engine::Slot<NullInteractable>();
}

}  // namespace gathering
