#pragma once

struct dtObstacleAvoidanceParams;

namespace engine::crowd {

/// How Detour's crowd steers the game's agents, in plain numbers, so that a measure of the bare library can
/// use the very same.

/// The largest radius that the crowd plans its neighbour grid for, in metres.
inline constexpr float kLargestRadius = 1.5f;
/// Metres: how tall an agent counts when the crowd looks for its neighbours.
inline constexpr float kHeight = 1.8f;
/// Agents see others, and the edges of the surface, this many of their radii away.
inline constexpr float kCollisionRangeInRadii = 4;
inline constexpr float kPathOptimisationRangeInRadii = 30;
inline constexpr float kSeparationWeight = 2;

/// Detour's update flags: turns anticipated, neighbours avoided, separation, and paths straightened both by
/// sight and by topology.
inline constexpr unsigned char kUpdateFlags = 1 | 2 | 4 | 8 | 16;

/// Detour's sampling of velocities around neighbours: an adaptive pattern of 5 directions, 2 rings and 2
/// refinements, looking 2.5 s ahead.
struct Avoidance {
    float velocityBias = 0.4f;
    float desiredVelocityWeight = 2;
    float currentVelocityWeight = 0.75f;
    float sideWeight = 3;
    float impactTimeWeight = 2.5f;
    float horizon = 2.5f;  ///< Seconds.
    unsigned char divisions = 5;
    unsigned char rings = 2;
    unsigned char depth = 2;
};
inline constexpr Avoidance kAvoidance;

/// `kAvoidance` as Detour takes it.
dtObstacleAvoidanceParams AvoidanceParams();

}  // namespace engine::crowd
