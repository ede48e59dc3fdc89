#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/blackboards/HybridVariable.h"
#include "framework/state/Singletons.h"
#include "gathering/characters/Character.h"
#include "gathering/influence/Influence.h"

namespace engine {
class Animator;
}

namespace gathering {

class Health;

/// The player's figure. It lives and dies with its island.
class MainPlayerCharacter final : public framework::GenericSingleton<MainPlayerCharacter> {
public:
    static void Describe(engine::Schema<MainPlayerCharacter>& schema);

    gathering::Character& Character() const { return *character; }

    int CurrentHealth() const;
    /// Full health for 0 or less, and for any value when the player has just died.
    void SetCurrentHealth(int value);
    int FullHealth() const;
    /// Spends nothing.
    void RegenerateHealthWithOneFood();
    void RegenerateHealth();

    /// The first of exactly that class that can act on the target, else the `CompletingNullInfluencer`.
    /// A refusal ends the search.
    template <class T>
    IInfluencer& GetInfluencerFor(IInteractable* interactable) const {
        return GetInfluencerFor(typeid(T), interactable);
    }
    IInfluencer& GetInfluencerFor(const std::type_info& type, IInteractable* interactable) const;

    /// Throws when none of its tools collects that kind.
    void EnableTool(const Resource& resource);
    engine::Stream<engine::Handle<Tool>> ObserveToolEnabled() const { return toolEnabled.Observe(); }

    void SetAnimationSpeed(const std::string& paramName, float value) const;
    /// The arrival point of a new island, else where it woke if the player has just died, else where it was
    /// saved.
    void SetStartingPosition() const;

private:
    void Prepare() override;
    void Awake() override;
    void RegenerateInGames();
    void EatToRegenerate();

    // Unset, these are found on its own object.
    engine::Handle<gathering::Character> character;
    engine::Handle<Health> health;
    engine::Handle<engine::Animator> animator;

    framework::HybridVariable<int> regenerationPerFood;
    framework::HybridVariable<float> regenerationPeriod;  ///< Seconds.
    engine::Asset<Resource> resourceToRegenerate;
    engine::Event<> OnHealthRegenerated;

    std::vector<engine::Handle<IInfluencer>> influencers;
    engine::Subject<engine::Handle<Tool>> toolEnabled;
    engine::Vec3 initialPos;
};

}  // namespace gathering
