/*
 * Shows feedback on a target: a shake towards whoever hit it, and an outline with a marker. Each
 * effect ignores a repeated request while it is active, judged by the live tween subscription or
 * by the outline's enabled state.
 */
#include "gathering/resources/TargetEffects.h"

#include "engine/animation/Tween.h"
#include "engine/data/Schema.h"
#include "engine/render/Renderer.h"

namespace gathering {

void TreeHitAnimation::Describe(engine::Schema<TreeHitAnimation>& schema) {
    schema.Required("target", &TreeHitAnimation::target);
    schema.Field("power", &TreeHitAnimation::power);
    schema.Field("duration", &TreeHitAnimation::duration);
    schema.Field("vibrato", &TreeHitAnimation::vibrato);
    schema.Field("elasticity", &TreeHitAnimation::elasticity);
    schema.Field("ease", &TreeHitAnimation::ease);
    schema.Method("Do", &TreeHitAnimation::Do);
}

void TreeHitAnimation::Do(const InfluenceData& influenceData) {
    // An influencer that is not a component has no position to shake towards, so the cast gives
    // null and nothing happens.
    const auto* hitter = dynamic_cast<const engine::Component*>(influenceData.Influencer.Get());
    if (!hitter || tween.Alive()) return;
    // Normalized, so the hitter's distance does not matter: from 2 or 10 metres away the strength
    // is `power`.
    const engine::Vec3 direction =
        engine::Normalized(engine::Flat(hitter->Object().Position() - Object().Position()));
    // Disposing at the end makes Alive() false again, which lets the next hit start a shake.
    engine::TweenPunchPosition(target, direction * power, {duration, ease}, {vibrato, elasticity})
        .Subscribe(tween.Renew(Lifetime()), [this] { tween.Dispose(); });
}

void TargetHighlight::Describe(engine::Schema<TargetHighlight>& schema) {
    schema.Required("markerTemplate", &TargetHighlight::markerTemplate);
    schema.Method("Activate", &TargetHighlight::Activate);
    schema.Method("Deactivate", &TargetHighlight::Deactivate);
}

void TargetHighlight::Awake() {
    outlinable = Object().GetComponentInChildren<engine::Outline>();
    if (!outlinable) throw engine::Error("there is no Outline on or under the object");
    // The enabled state doubles as the active flag: if the outline started enabled, the first
    // Activate would return without placing a marker.
    outlinable->SetEnabled(false);
}

void TargetHighlight::Activate() {
    if (!outlinable || outlinable->Enabled()) return;
    outlinable->SetEnabled(true);
    highlight = markerTemplate->Instantiate(&Object());
}

void TargetHighlight::Deactivate() {
    if (!outlinable || !outlinable->Enabled()) return;
    outlinable->SetEnabled(false);
    // The marker may already have been destroyed elsewhere.
    if (highlight) highlight->Destroy();
}

}  // namespace gathering
