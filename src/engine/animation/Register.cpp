/*
 * Makes the animation components known to the type registry that is passed in, along with the
 * curve as a type for variables.
 */
#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/data/Types.h"
#include "engine/scene/GameObject.h"

namespace engine {

void RegisterAnimation(Types& types) {
    types.Add<Animator>();
    types.Add<FeedbackPlayer>();
    types.Add<LookAtConstraint>();
    types.Add<ParticleSystem>();
    types.Add<TweenAnimation>();

    // The curve is no component, so it goes in by this separate call.
    types.AddVariableType<AnimationCurve>("AnimationCurve");
}

}  // namespace engine
