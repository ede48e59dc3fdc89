#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A generator that gives the same numbers on every machine. Draw in separate statements: the order in
/// which a call's arguments are evaluated differs between compilers.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The runtime's generator, for everything that affects play. Drawing never uses it.
    static Random& Shared();

    /// From 0 to 1.
    float Value();
    float Range(float low, float high);
    /// From 0 to `count` - 1; throws when there is nothing to choose from.
    int Below(int count);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace engine
