#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace framework {

/// Flight under constant gravity, without drag. `gravity` is negative; angles are radians above the horizon.
/// What cannot be done gives none.
class ProjectileHelper {
public:
    using Vec3 = engine::Vec3;

    struct Throw {
        float speed = 0;
        float timeToLand = 0;
    };

    struct Directions {
        Vec3 steep;
        Vec3 flat;
        bool reaches = false;  ///< If not, both are the same best try.
    };

    /// For a throw at 45 degrees.
    static Throw ComputeSpeedToReachMaxFlatRange(float range, float gravity);
    static bool CanReachTargetWithSpeed(Vec3 start, Vec3 target, float gravity, float speed);
    static Directions ComputeDirectionToHitTargetWithSpeed(Vec3 start, Vec3 target, float gravity,
                                                           float speed);
    static std::optional<float> ComputeTimeToHitGround(Vec3 start, Vec3 velocity, float groundLevel,
                                                       float gravity);
    static Vec3 ComputePositionAtTimeAhead(Vec3 position, Vec3 velocity, float gravity, float timeAhead);
    static Vec3 ComputeVelocityAtTimeAhead(Vec3 velocity, float gravity, float timeAhead);
    /// A time of 0 or less is logged as an error; 0 gives no velocity.
    static Vec3 ComputeVelocityToHitTargetAtTime(Vec3 start, Vec3 target, float gravity, float time);
    static void UpdateProjectile(Vec3& position, Vec3& velocity, float gravity, float deltaTime);
    static float ComputeGravityToReachTargetWithSpeedAndElevation(float distance, float height,
                                                                  float elevation, float speed);
    static std::optional<float> ComputeSpeedToReachTargetWithElevation(Vec3 start, Vec3 target,
                                                                       float elevation, float gravity);
    static std::optional<float> ComputeSpeedToReachFlatRangeWithElevation(float elevation, float range,
                                                                          float gravity);
    static std::optional<float> ComputeElevationToHitTargetWithSpeed(float height, float distance,
                                                                     float gravity, float speed,
                                                                     bool useSmallerAngle);
};

}  // namespace framework
