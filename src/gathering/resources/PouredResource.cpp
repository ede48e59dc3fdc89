/*
 * Carries a poured item from spawn to pickup. ResourceFactory spawns the items and fills each with
 * a kind and amount, PourTween makes them jump to a random landing point, and a touch or a direct
 * call leads to Activate, which gains the item and destroys it. An item must be filled before
 * that, since the default Gain throws on an empty one.
 */
#include "gathering/resources/PouredResource.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/Timers.h"
#include "gathering/characters/MainPlayerCharacter.h"

namespace gathering {

void PouredResource::Describe(engine::Schema<PouredResource>& schema) {
    schema.Field("TagFilter", &PouredResource::tagFilter);
    schema.Method("ActivateTriggerBased", &PouredResource::ActivateTriggerBased);
    schema.Method("Activate", &PouredResource::Activate);
}

Resource& PouredResource::Resource() {
    if (!resource) throw engine::Error("{} holds nothing", Path());
    return *resource;
}

void PouredResource::ActivateTriggerBased() {
    engine::Physics::ObserveTriggerEnter(Object())
        .Filter([this](const auto& other) { return other && tagFilter.Filter(other->Object()); })
        .Subscribe(Lifetime(), [this] { Activate(); });
}

void PouredResource::Activate() {
    // The flag is set before anything is gained, so a second touch or a repeated call ends here.
    if (std::exchange(gained, true)) return;
    Gain();
    Object().Destroy();
}

void PouredResource::Gain() {
    MainPlayerCharacter::Instance().Character().Gain(Resource());
}

void PouredHealth::Gain() {
    MainPlayerCharacter::Instance().RegenerateHealthWithOneFood();
}

void PourTween::Describe(engine::Schema<PourTween>& schema) {
    schema.Field("JumpPower", &PourTween::JumpPower);
    schema.Field("Radius", &PourTween::Radius);
    schema.Field("Duration", &PourTween::Duration);
    schema.Field("tweenCurve", &PourTween::tweenCurve);
    schema.Method("ObservePourTweenComplete", &PourTween::ObservePourTweenComplete);
}

void PourTween::Start() {
    // The circle's two axes map to x and z, so the landing keeps the starting height: an offset of
    // (1, 2) from (5, 0, 5) lands at (6, 0, 7).
    const engine::Vec2 offset = engine::Random::Shared().InsideUnitCircle() * Radius.Value();
    const engine::Vec3 landing = Object().Position() + engine::Vec3(offset.x, 0, offset.y);
    tweenComplete =
        engine::TweenJump(Object(), landing, JumpPower.Value(), {Duration.Value(), tweenCurve.Value()});
}

engine::Stream<> PourTween::ObservePourTweenComplete() const {
    const engine::Handle self = this;
    // The tween exists only once Start has run, and a caller may subscribe sooner. This looks each
    // frame until it is there, then switches to it; the handle check covers a component destroyed
    // in the meantime.
    return engine::EveryFrame()
        .Filter([self] { return self && self->tweenComplete; })
        .First()
        .SwitchMap([self] { return *self->tweenComplete; });
}

std::vector<PouredResource*> ResourceFactory::Instantiate(const InstantiateSettings& settings) const {
    std::vector<PouredResource*> items;
    for (int i = 0; i < settings.Count; ++i) {
        const int degrees = settings.RandomYRotation ? engine::Random::Shared().Below(180) : 0;
        engine::GameObject& object =
            settings.Template.Instantiate(settings.Position, engine::Yaw(static_cast<float>(degrees)));
        items.push_back(&object.RequireComponent<PouredResource>());
        // Filled before the list is returned, so callers can read and change the amount straight
        // away.
        items.back()->SetResource(settings.Resource);
    }
    return items;
}

}  // namespace gathering
