#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace autoplay {

/// How near the computer-driven figures come to one another, counted frame by frame over a run.
class Crowding {
public:
    /// Looks at the figures as they stand now; `seconds` is the length of the frame.
    void Sample(float seconds);

    /// Pairs of enabled agents, each counted once a frame.
    std::int64_t PairFrames() const { return pairFrames; }
    /// Those closer than half the pair's combined radius.
    std::int64_t CloseFrames() const { return closeFrames; }
    /// The share of those, from 0 to 1.
    double Share() const;
    /// Seconds for which two standing figures have stayed closer than 80 % of their combined radius, at the
    /// longest. A figure stands when its agent has arrived, or is off while its obstacle is on.
    float LongestHuddle() const { return longestHuddle; }

private:
    struct Huddle {
        engine::Handle<engine::GameObject> first;
        engine::Handle<engine::GameObject> second;
        float seconds = 0;
    };

    std::int64_t pairFrames = 0;
    std::int64_t closeFrames = 0;
    float longestHuddle = 0;
    std::vector<Huddle> huddles;
};

}  // namespace autoplay
