#include "framework/components/Removal.h"

#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"

namespace framework {

using namespace engine;

void UnspawnObject::Describe(Schema<UnspawnObject>& schema) {
    schema.Field("delay", &UnspawnObject::delay);
}

void UnspawnObject::OnEnable() {
    // The timer of a pooled copy's previous use must not cut this one short.
    Timer(delay).Subscribe(timer.Renew(Lifetime()), [this] { ObjectPool::Despawn(Object()); });
}

void DestroySelf::Describe(Schema<DestroySelf>& schema) {
    schema.Method("Do", &DestroySelf::Do);
}

void DestroySelf::Do() const {
    Object().Destroy();
}

}  // namespace framework
