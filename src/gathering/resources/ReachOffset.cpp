#include "gathering/resources/ReachOffset.h"

#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/GameObject.h"

namespace gathering {

void ReachOffset::Describe(engine::Schema<ReachOffset>& schema) {
    schema.Field("offset", &ReachOffset::offset);
    schema.Field("lean", &ReachOffset::lean);
    schema.Field("square", &ReachOffset::square);
}

void ReachOffset::OnEnable() {
    pending = false;
    Place();
    const engine::GameObject* parent = Object().Parent();
    if (!parent) return;
    // A rock that comes back elsewhere is turned anew. Handlers of a move may not touch transforms, so the
    // volume follows on the next frame.
    parent->ObserveMoved().Subscribe(WhileEnabled(), [this] {
        if (pending) return;
        pending = true;
        engine::NextFrame().Subscribe(WhileEnabled(), [this] {
            pending = false;
            Place();
        });
    });
}

void ReachOffset::Place() {
    const engine::GameObject* parent = Object().Parent();
    if (!parent) return;
    Object().SetPosition(parent->Position() + parent->Rotation() * lean + offset);
    if (square) Object().SetRotation(engine::Quat(1, 0, 0, 0));
}

}  // namespace gathering
