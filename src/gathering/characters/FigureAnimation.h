#pragma once

#include "engine/data/Event.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace framework {
class GameStateObservables;
}

namespace gathering {

class Character;

/// While a game runs, tells the animator's "Run" whether the character on its object is running.
class RunAnimation final : public engine::Component {
public:
    static void Describe(engine::Schema<RunAnimation>& schema);

private:
    void Start() override;
    void Tick() const;

    engine::Handle<engine::Animator> animator;  ///< Unset: the first on or under the object.
    engine::Handle<Character> character;
    engine::Handle<const framework::GameStateObservables> game;
    std::size_t run = 0;  ///< The animator's "Run".
    engine::Beat beat;
};

/// A moment in a clip. The asset has no content: its identity is the event.
class AnimationEvent final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<AnimationEvent>&) {}
};

/// Makes the wired calls when a clip reports its one event.
class AnimationTrigger final : public engine::Component {
public:
    static void Describe(engine::Schema<AnimationTrigger>& schema);

    void OnTriggered(const AnimationEvent& arrived) const;

private:
    engine::Asset<AnimationEvent> event;
    engine::Event<> triggers;
};

}  // namespace gathering
