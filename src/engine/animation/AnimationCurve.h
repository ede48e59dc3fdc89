#pragma once

#include <array>
#include <vector>

namespace engine {

class Json;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutBounce };

constexpr auto EnumNames(Ease) {
    return std::array{"Linear",   "InQuad",    "OutQuad", "InOutQuad",
                      "OutCubic", "InOutSine", "OutBack", "OutBounce"};
}

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on; some eases overshoot in between.
float Eased(Ease ease, float t);

/// A value over time, level before its first key and after its last. In data it is the name of an ease, or a
/// list of keys, each with the ease that leads to it unless that is linear:
///
///     [[0, 1], [0.3, 0.8], [1, 0.2, "OutQuad"]]
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
        bool operator==(const Key&) const = default;
    };

    /// From (0, 0) to (1, 1).
    AnimationCurve(Ease ease = Ease::Linear) : keys{{0, 0}, {1, 1, ease}} {}
    /// At least one key, in order of time.
    explicit AnimationCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Key> keys;
};

void Decode(const Json& json, AnimationCurve& out);

}  // namespace engine
