#include "gathering/resources/ReachOffset.h"

#include "engine/data/Schema.h"
#include "engine/scene/GameObject.h"

namespace gathering {

void ReachOffset::Describe(engine::Schema<ReachOffset>& schema) {
    schema.Field("offset", &ReachOffset::offset);
}

void ReachOffset::OnEnable() {
    if (const engine::GameObject* parent = Object().Parent())
        Object().SetPosition(parent->Position() + offset);
}

}  // namespace gathering
