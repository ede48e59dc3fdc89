#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Which clip plays when; shared by all figures of a kind. The first state whose bool is set plays, and the
/// last one otherwise. A trigger plays its action once, over the state, on the limbs that it has keys for.
///
///     { "fade": 0.12,
///       "states": [ { "when": "Run", "clip": "animations/figure/run" }, { "clip": "animations/figure/idle" }
///       ], "actions": [ { "when": "Chop", "clip": "animations/figure/chop", "speed": "SwingSpeed" } ] }
///
/// Parameters exist by being named here. Bools start clear and speeds at 1.
struct AnimatorController final : DataAsset {
    enum class Kind { Bool, Trigger, Float };
    struct Parameter {
        std::string name;
        Kind kind;
        bool operator==(const Parameter&) const = default;
    };

    struct Motion {
        Asset<AnimationClip> clip;
        /// Indexes of parameters.
        std::optional<std::size_t> when;
        std::optional<std::size_t> speed;
        /// For each of the clip's tracks, the index of its limb.
        std::vector<std::size_t> limbs;

        /// Changes only what the clip has keys for.
        void Sample(float time, std::span<LimbPose> pose) const;
    };

    /// Throws when there is none of that name and kind.
    std::size_t IndexOf(std::string_view parameter, Kind kind) const;
    bool Raises(std::string_view event) const;

    /// Seconds from one clip to the next.
    float fade = 0.12f;
    std::vector<Motion> states;
    std::vector<Motion> actions;
    std::vector<Parameter> parameters;
    std::vector<std::string> limbs;
};

void Decode(const Json& json, AnimatorController& out);

}  // namespace engine
