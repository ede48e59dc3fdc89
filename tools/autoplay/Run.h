#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace autoplay {

struct Orders {
    std::uint64_t seed = 1;
    double minutes = 90;  ///< Of game time, at most.
    /// Ends the play when it holds; asked between the bot's errands.
    std::function<bool()> until;
    /// Told of each milestone, a moment after it, and of each errand.
    std::function<void(const std::string& name)> onMilestone;
    std::function<void(const std::string& errand)> onErrand;
};

struct Report {
    /// One line of JSON.
    std::string ToJson() const;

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

    std::map<int, double> secondsOnIsland;
    float longestWait = 0;
    std::string lastErrand;
};

/// Lets the bot play the game that the current runtime has loaded, at 60 frames a game second. It does not
/// quit.
Report Play(const Orders& orders);

}  // namespace autoplay
