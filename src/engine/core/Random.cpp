/*
 * Draws numbers from a 64-bit state that each draw moves on, so a seed fixes the whole sequence.
 * The circle and sphere functions redraw until a point fits and so use up a varying number of
 * draws.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Runtime.h"

namespace engine {

Random& Random::Shared() {
    // Random cannot be built without a seed; the wrapper supplies the one from the settings.
    struct Seeded {
        Random random{Runtime::Current().Settings().seed};
    };
    return Slot<Seeded>().random;
}

// The SplitMix64 sequence.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // The top 24 bits fit a float exactly, and dividing by their highest value makes 1 itself
    // possible.
    return static_cast<float>(Next() >> 40) / 0xffffff;
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Below(int count) {
    if (count <= 0) throw Error("there is nothing to choose from");
    return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 Random::OnUnitSphere() {
    while (true) {
        const Vec3 point = InsideUnitSphere();
        // Points near the centre are redrawn, as their direction would be coarse or missing.
        if (LengthSquared(point) > 1e-4f) return Normalized(point);
    }
}

}  // namespace engine
