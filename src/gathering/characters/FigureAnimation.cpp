/*
 * Links figures and their animators in both directions: a running flag is pushed to the animator
 * each update, and events reported by clips are turned into wired calls. The two components work
 * independently of each other.
 */
#include "gathering/characters/FigureAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/data/Schema.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/Character.h"

namespace gathering {

void RunAnimation::Describe(engine::Schema<RunAnimation>& schema) {
    schema.Field("animator", &RunAnimation::animator);
}

void RunAnimation::Start() {
    // An animator set in data takes precedence over the search.
    if (!animator) animator = Object().GetComponentInChildren<engine::Animator>();
    character = Object().RequireComponent<Character>();
    game = &framework::GameStateObservables::Instance();
    // Looked up once so that Tick can set the flag by index. Without an animator it stays 0, and
    // Tick never uses it.
    if (animator) run = animator->BoolIndex("Run");
    beat.Join<&RunAnimation::Tick>(engine::Phase::Update, Lifetime(), *this);
}

void RunAnimation::Tick() const {
    if (game && game->Running() && animator && character) animator->SetBoolAt(run, character->Running());
}

void AnimationTrigger::Describe(engine::Schema<AnimationTrigger>& schema) {
    schema.Required("event", &AnimationTrigger::event);
    schema.Field("triggers", &AnimationTrigger::triggers);
    schema.Method("OnTriggered", &AnimationTrigger::OnTriggered);
}

void AnimationTrigger::OnTriggered(const AnimationEvent& arrived) const {
    if (event.Get() == &arrived) triggers.Invoke();
}

}  // namespace gathering
