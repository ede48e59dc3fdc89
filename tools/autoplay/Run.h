#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "engine/reactive/Lifespan.h"

namespace autoplay {

struct Orders {
    std::uint64_t seed = 1;
    /// Plays as a first-time player, from what the screen shows, rather than from the scene.
    bool newcomer = false;
    double minutes = 90;  ///< Of game time, at most.
    /// Ends the play when it holds; asked between the bot's errands.
    std::function<bool()> until;
    /// Told of each milestone, a moment after it, and of each errand.
    std::function<void(const std::string& name)> onMilestone;
    std::function<void(const std::string& errand)> onErrand;
};

/// The longest stretch in which the figure stands and nothing that it works for changes.
class Stillness {
public:
    /// `standing` tells whether the figure stood since the last sample; `state` sums up the stock, the sites'
    /// progress, the objective and the raiders' life. Seconds are of game time.
    void Sample(double seconds, bool standing, std::uint64_t state);
    /// Starts afresh, as on a new island; the longest so far is kept.
    void Break() { since.reset(); }
    double Longest() const { return longest; }
    /// Each stand longer than `kLong`, as its start and length in game seconds, for finding its cause.
    const std::vector<std::pair<double, double>>& Long() const { return stands; }
    static constexpr double kLong = 15;

private:
    std::optional<double> since;
    std::uint64_t last = 0;
    double longest = 0;
    std::vector<std::pair<double, double>> stands;
};

/// What a player went through on one island.
struct IslandFigures {
    double seconds = 0;
    /// Game seconds from the start of play there to the first wood gained.
    std::optional<double> firstChop;
    Stillness still;
    std::optional<int> lowestFood;
};

/// Measures each island as it is played, from the scene: it is the judge, not the player.
class IslandWatch {
public:
    IslandWatch(std::map<int, IslandFigures>& islands, const engine::Lifespan& span);
    /// After each frame of `seconds`.
    void Sample(double seconds);

private:
    /// The stock, every site's progress, the objective and the raiders' life. Food runs down by itself, so
    /// only its rises count.
    std::uint64_t State(int food);

    std::map<int, IslandFigures>& islands;
    std::map<int, double> startedOn;
    double played = 0;
    int lastIsland = -1;
    std::optional<engine::Vec3> lastPlace;
    std::optional<int> lastWood;
    std::optional<int> lastFood;
    int foodRises = 0;
};

struct Report {
    /// One line of JSON.
    std::string ToJson() const;
    engine::Json IslandsToJson() const;

    int island = 0;
    bool finished = false;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::map<std::string, int> stock;
    std::vector<std::string> built;  ///< On the last island.
    int servants = 0;
    int wavesWon = 0;
    int deaths = 0;
    int faults = 0;
    /// The share of pair-frames of enabled agents closer than half their combined radius.
    double crowding = 0;
    std::uint64_t stateHash = 0;

    std::map<int, IslandFigures> islands;
    std::string lastErrand;
};

/// Lets the bot play the game that the current runtime has loaded, at 60 frames a game second. It does not
/// quit.
Report Play(const Orders& orders);

}  // namespace autoplay
