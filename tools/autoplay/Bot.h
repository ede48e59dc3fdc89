#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/Hands.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "gathering/resources/ResourceContracts.h"

namespace buildings {
class Building;
}

namespace autoplay {

/// A player who knows the rules but no island, and so can go on from any save.
///
/// It is written as a player thinks: each errand runs frames until it is done. An errand that returns a bool
/// tells whether it found anything to do; after any that did, the bot looks around afresh.
class Bot {
public:
    /// `frame` runs one frame of the game. It may throw to end the play.
    Bot(std::uint64_t seed, std::function<void()> frame) : frame(std::move(frame)), whims(seed) {}

    /// Does the next sensible thing, which takes at least a frame.
    void Act();

    /// What it is about, for a report that it is stuck.
    const std::string& Errand() const { return errand; }

private:
    using Target = engine::Handle<engine::GameObject>;
    /// Thrown through an errand when something more urgent has come up.
    struct Interruption {};

    bool AnswerCards();
    bool Fight();
    bool PickUpTools();
    bool Board();
    bool Eat();
    bool Invest();
    bool Hire();
    bool UpgradeMill();
    bool UpgradeTool(const std::string& kind, int level);
    bool Build();

    /// One trip towards holding all of `price`.
    bool SaveUpFor(const gathering::ResourceList& price);
    bool Acquire(const std::string& kind, int amount);
    bool Withdraw(const std::string& kind);
    bool Gather(const std::string& kind);
    bool Hunt();
    bool Cook();
    bool Sell(int coins);
    bool Buy(const std::string& kind);
    /// Walks to a building and taps one of the two buttons of its panel that buy an upgrade.
    bool PayOrWatch(const Target& building, const std::string& row);
    bool UseButton(const Target& building, std::string_view button);

    /// Walks until `arrived` holds, by default until `thing` is in reach. False when it does not get there.
    bool WalkTo(const Target& thing, std::function<bool()> arrived = {});
    /// Stands still until `done` holds; false when that takes longer than `seconds`.
    bool StandUntil(const std::function<bool()>& done, float seconds);
    void Tap(std::string_view path);
    void Frame();
    /// Leaves something alone for a while, after it did not work out.
    void Shun(const Target& thing);
    bool IsShunned(const engine::GameObject& thing) const;

    std::function<void()> frame;
    Hands hands;
    engine::Random whims;
    std::string errand;
    bool interruptible = false;
    std::vector<std::pair<Target, double>> shunned;  ///< Each until a game time.
};

}  // namespace autoplay
