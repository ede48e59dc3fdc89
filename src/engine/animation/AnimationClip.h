#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/data/Asset.h"

namespace engine {

/// How a limb differs from its rest: metres along its parent's axes, degrees about its own, and a factor.
struct LimbPose {
    Vec3 move{0};
    Vec3 turn{0};
    Vec3 scale{1};
    bool operator==(const LimbPose&) const = default;
};

/// Poses of named limbs over time. A limb's list is its turn; each value moves between the poses that give
/// it, by the ease of the later one (in-out-sine unless it says otherwise). The last pose is the clip's end.
///
///     { "events": { "Chop": 0.3 },
///       "poses": [ { "time": 0.2, "ArmR": [-150, 0, 0], "Body": { "move": [0, 0.1, 0], "scale": 1.1 } },
///                  { "time": 0.3, "ease": "InQuad", "ArmR": [-40, 0, 0] } ] }
struct AnimationClip final : DataAsset {
    struct Key {
        float time;
        Vec3 value;
        Ease ease;
    };
    struct Track {
        std::string limb;
        Vec3 LimbPose::*channel;
        std::vector<Key> keys;
    };
    struct Moment {
        std::string event;
        float time;
    };

    /// Seconds.
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Moment> moments;
};

void Decode(const Json& json, AnimationClip& out);

}  // namespace engine
