/*
 * Supplies the easing formulas and the keyed curves used in animation. `Eased` maps progress from
 * 0 to 1 onto a value that starts at 0 and ends at 1, though it may overshoot between. A curve
 * holds keys in order of time, which both the constructor and `Decode` enforce, and `Evaluate`
 * leaves the reading between them to `Interpolate`.
 */
#include "engine/animation/AnimationCurve.h"

#include <cmath>

#include "engine/animation/Keyframes.h"
#include "engine/data/Decode.h"

namespace engine {

namespace {

// Dips below zero before it rises to 1: at 0.5 it gives 0.25 * (0.5 - 1) = -0.125. `OutBack` runs
// it backwards, and so reaches 1.125 there.
float Back(float t) {
    constexpr float kPull = 2;
    return t * t * (t + kPull * (t - 1));
}

/// A fall that ends at `kImpact`, and two hops of half the speed each.
float Bounce(float t) {
    // Tied to the hops below, which end at x = 2.5: 1 / 0.4 = 2.5, so the last landing falls
    // exactly on t = 1.
    constexpr float kImpact = 0.4f;
    const float x = t / kImpact;
    if (x < 1) return x * x;
    return x < 2 ? 1 + (x - 1) * (x - 2) : 1 + (x - 2) * (x - 2.5f);
}

bool AreInOrder(const std::vector<AnimationCurve::Key>& keys) {
    return !keys.empty() && std::ranges::is_sorted(keys, {}, &AnimationCurve::Key::time);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Progress outside the range is held at the ends, which also makes both ends exact whatever
    // the formula rounds to.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::OutBack: return 1 - Back(left);
        case Ease::OutBounce: return Bounce(t);
    }
    throw Error("there is no ease {}", static_cast<int>(ease));
}

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys(std::move(keys)) {
    // `this->` matters: the parameter of the same name has already been moved from.
    if (!AreInOrder(this->keys)) throw Error("a curve needs keys in order of time");
}

float AnimationCurve::Evaluate(float time) const {
    return Interpolate(keys, time);
}

void Decode(const Json& json, AnimationCurve& out) {
    if (json.IsString()) {
        Ease ease{};
        Decode(json, ease);
        // A bare name stands for a whole curve with that ease.
        out = ease;
        return;
    }
    std::vector<AnimationCurve::Key> keys;
    for (const Json& item : json.AsArray()) {
        const Json::Array& fields = item.AsArray();
        if (fields.size() != 2 && fields.size() != 3)
            item.Fail("a key is [time, value] or [time, value, ease]");
        keys.push_back({fields[0].AsFloat(), fields[1].AsFloat()});
        if (fields.size() == 3) Decode(fields[2], keys.back().ease);
    }
    // Checked ahead of the constructor so that the failure is reported through the JSON value.
    // Equal times pass; an empty list does not.
    if (!AreInOrder(keys)) json.Fail("a curve needs keys in order of time");
    out = AnimationCurve(std::move(keys));
}

}  // namespace engine
