/*
 * While enabled, turns the object late in each frame along the line to its source, and leaves it
 * alone when there is none.
 */
#include "engine/animation/LookAtConstraint.h"

#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/GameObject.h"

namespace engine {

void LookAtConstraint::Describe(Schema<LookAtConstraint>& schema) {
    schema.Field("source", &LookAtConstraint::source);
}

void LookAtConstraint::OnEnable() {
    EveryLateFrame().Subscribe(WhileEnabled(), [this] {
        if (source) Object().Face(source->Position() - Object().Position());
    });
}

}  // namespace engine
