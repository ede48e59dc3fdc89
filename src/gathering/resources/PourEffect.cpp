/*
 * Plays a shared particle effect for a resource kind at the place of a pour. Enabled effects join
 * a roster, where the static Play and Stop look them up by key, so callers need no reference to
 * the component. As the effect is shared, each Play moves it to the newest position.
 */
#include "gathering/resources/PourEffect.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Roster.h"
#include "engine/scene/GameObject.h"

namespace gathering {

void PourEffect::Describe(engine::Schema<PourEffect>& schema) {
    schema.Required("resource", &PourEffect::resource);
    schema.Required("particleSystem", &PourEffect::particleSystem);
    schema.Field("yOffset", &PourEffect::yOffset);
    schema.Field("maxEmitAmount", &PourEffect::maxEmitAmount);
}

void PourEffect::OnEnable() {
    engine::Roster<PourEffect>::Join(*this, WhileEnabled());
}

PourEffect* PourEffect::Find(const IResource& resource) {
    for (PourEffect* effect : engine::Roster<PourEffect>::Members()) {
        if (effect->resource->Key() == resource.Key()) return effect;
    }
    return nullptr;
}

void PourEffect::Play(const IResource& resource, engine::Vec3 position, float height, int amount) {
    const PourEffect* effect = Find(resource);
    if (!effect) return;
    effect->Object().SetPosition(position);
    engine::GameObject& emitter = effect->particleSystem->Object();
    // The old height is flattened away before the new one is added, so repeated plays do not
    // climb.
    emitter.SetLocalPosition(engine::Flat(emitter.LocalPosition()) +
                             engine::kUp * (effect->yOffset + height));
    // With the default cap of 10, an amount of 25 emits 10 particles.
    effect->particleSystem->Emit(std::min(effect->maxEmitAmount, amount));
}

void PourEffect::Stop(const IResource& resource) {
    if (const PourEffect* effect = Find(resource)) effect->particleSystem->Stop();
}

}  // namespace gathering
