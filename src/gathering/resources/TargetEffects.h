#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Template.h"
#include "gathering/influence/Influence.h"

namespace engine {
class Outline;
}

namespace gathering {

/// Shakes a source towards whoever hit it. A hit during a shake adds nothing.
class TreeHitAnimation final : public engine::Component {
public:
    static void Describe(engine::Schema<TreeHitAnimation>& schema);

    void Do(const InfluenceData& influenceData);

private:
    engine::Handle<engine::GameObject> target;
    float power = 1;  ///< Metres.
    float duration = 0.4f;
    int vibrato = 10;
    float elasticity = 1;
    engine::AnimationCurve ease = engine::Ease::OutQuad;

    engine::Subscription tween;
};

/// Outlines and marks the target of a ranged attack.
class TargetHighlight final : public engine::Component {
public:
    static void Describe(engine::Schema<TargetHighlight>& schema);

    void Activate();
    void Deactivate();

private:
    void Awake() override;

    engine::Asset<engine::Template> markerTemplate;
    engine::Handle<engine::GameObject> highlight;
    engine::Handle<engine::Outline> outlinable;
};

}  // namespace gathering
