/*
 * Spawns animals in a square beside the nest and keeps track of them by handle. Start makes the
 * first ones and then rolls at a fixed interval for more, while a distance check from outside
 * calls Activate and Deactivate. These two share the active flag with Roll, so the nest grows only
 * while it is active.
 */
#include "agents/wildlife/AnimalNest.h"

#include "engine/core/Random.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Renderer.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/MainPlayerCharacter.h"

namespace agents {

void AnimalNest::Describe(engine::Schema<AnimalNest>& schema) {
    schema.Required("animalTemplates", &AnimalNest::animalTemplates);
    schema.Field("radius", &AnimalNest::radius);
    schema.Required("interval", &AnimalNest::interval);
    schema.Field("chance", &AnimalNest::chance);
    schema.Field("initialCount", &AnimalNest::initialCount);
    schema.Field("maxCount", &AnimalNest::maxCount);
    schema.Required("activationDistance", &AnimalNest::activationDistance);
}

void AnimalNest::Start() {
    // The first animals ignore both maxCount and the active flag, which only Roll looks at.
    for (int i = 0; i < initialCount; ++i) Spawn();
    const auto& game = framework::GameStateObservables::Instance();
    // SwitchMap drops the old interval when a game starts again, so two never roll side by side.
    game.ObserveGameStart()
        .SwitchMap([this] { return engine::Interval(interval); })
        .TakeUntil(game.ObserveGameEnd())
        .Subscribe(Lifetime(), [this] { Roll(); });
}

void AnimalNest::Roll() {
    // Handles of destroyed animals compare equal to null. They have to go before the count, or
    // dead animals would keep taking up places under maxCount.
    std::erase(animals, nullptr);
    // With a chance of 0.25, about one roll in four adds an animal.
    if (active && std::ssize(animals) < maxCount && engine::Random::Shared().Value() < chance) Spawn();
}

void AnimalNest::Spawn() {
    engine::Random& random = engine::Random::Shared();
    const float across = random.Value();
    const float along = random.Value();
    const auto& species = animalTemplates.at(random.Below(static_cast<int>(animalTemplates.size())));
    const engine::Quat heading = engine::Yaw(random.Range(0, 180));
    animals.emplace_back(
        species->Instantiate(Object().Position() + engine::Vec3(across, 0, along) * radius, heading));
}

bool AnimalNest::ShouldBeActivated() const {
    const engine::Vec3 player = gathering::MainPlayerCharacter::Instance().Object().Position();
    // Comparing squares saves the root: for a distance of 10 the limit is 100, and a player
    // exactly on it still counts as near.
    return engine::DistanceSquared(player, Object().Position()) <= activationDistance * activationDistance;
}

void AnimalNest::Activate() {
    // The distance check repeats its call on every round, so only a change of state does any work.
    if (std::exchange(active, true)) return;
    // Hides still waiting from the last Deactivate must be dropped first, or an animal leaving the
    // view would vanish although the player is near again.
    pendingHides.Dispose();
    for (const auto& animal : animals) {
        if (animal) animal->SetActive(true);
    }
}

void AnimalNest::Deactivate() {
    if (!std::exchange(active, false)) return;
    const engine::Lifespan pending = pendingHides.Renew(Lifetime());
    for (const auto& animal : animals) {
        if (!animal) continue;
        const auto* renderer = animal->GetComponentInChildren<engine::Renderer>();
        // An animal in view waits until its renderer becomes invisible; one out of view, or
        // without a renderer, is hidden at once.
        const bool seen = renderer && renderer->IsVisible();
        (seen ? renderer->ObserveBecameInvisible().First() : engine::Just()).Subscribe(pending, [animal] {
            // The animal may be destroyed during the wait, so its handle is checked again.
            if (animal) animal->SetActive(false);
        });
    }
}

}  // namespace agents
