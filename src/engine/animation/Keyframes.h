#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace engine {

/// The value at `time` of keys that have a `time`, a `value` and an `ease`. There is at least one, and they
/// are in order.
template <class Key>
auto Interpolate(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return last.value +
           (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace engine
