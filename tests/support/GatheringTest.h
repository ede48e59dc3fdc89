#pragma once

#include <deque>

#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Tool.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "support/SettlementTest.h"

/// A stock, the blackboards that figures read, and "Hero": a player figure with 10 hit points, an "Axe" that
/// gains 3 Wood, a "Bow" that takes 4 Blood, and a "Stone Pick" that it does not own yet. No animation lands
/// their swings: `Land` does.
///
/// Templates: "test/tree" (4 Wood, in the pieces "A" to "D"), "test/rock" (2 Stone), "test/foe" (10 Blood),
/// "test/arrow", and "test/ground" to navigate on.
class GatheringTest : public SettlementTest {
public:
    GatheringTest();

    /// The hub, the blackboards and the stock, as entries for `Add`.
    std::string Commons() const;
    /// Adds those, the hero with these further components, and these objects; then starts the game.
    void Play(const std::string& objects = {}, const std::string& heroComponents = {});
    void EndGame() { Raise("GameEnd"); }

    static gathering::MainPlayerCharacter& Hero() { return gathering::MainPlayerCharacter::Instance(); }
    static gathering::Tool& ToolOf(const std::string& name) { return Get<gathering::Tool>(name); }
    static void Land(const std::string& tool) { ToolOf(tool).OnSwingByAnimation(); }

    static gathering::CollectableInteractableResource& Source(const std::string& name);
    static int AmountOf(const std::string& name);
    /// An influence that nobody caused; it pours.
    static void Hit(const std::string& name, int amount = 1);

    /// The number of values of `stream` from now on.
    template <class T>
    const int& Count(const engine::Stream<T>& stream) {
        Counter& counter = counters.emplace_back();
        stream.Subscribe(counter.subscription.Begin(), [&counter] { ++counter.count; });
        return counter.count;
    }

    std::string configs = R"("Player_DefaultInfluenceCooldown": 0.3)";

private:
    struct Counter {
        int count = 0;
        engine::Subscription subscription;
    };

    std::deque<Counter> counters;
};
