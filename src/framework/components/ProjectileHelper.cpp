#include "framework/components/ProjectileHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace framework {

using namespace engine;

namespace {

float Squared(float value) {
    return value * value;
}

/// Negative when the target is out of reach.
float Discriminant(float height, float distance, float gravity, float speed) {
    return Squared(Squared(speed)) + gravity * (2 * height * Squared(speed) - gravity * Squared(distance));
}

/// `root` is the discriminant's, with either sign.
float Elevation(float root, float distance, float gravity, float speed) {
    return Atan2(Squared(speed) + root, std::abs(distance * gravity));
}

}  // namespace

ProjectileHelper::Throw ProjectileHelper::ComputeSpeedToReachMaxFlatRange(float range, float gravity) {
    return {std::sqrt(-gravity * range), std::sqrt(range / (-0.5f * gravity))};
}

bool ProjectileHelper::CanReachTargetWithSpeed(Vec3 start, Vec3 target, float gravity, float speed) {
    return Discriminant(target.y - start.y, glm::length(Flat(target - start)), gravity, speed) >= 0;
}

ProjectileHelper::Directions ProjectileHelper::ComputeDirectionToHitTargetWithSpeed(Vec3 start, Vec3 target,
                                                                                    float gravity,
                                                                                    float speed) {
    const Vec3 across = Flat(target - start);
    const float distance = glm::length(across);
    const float discriminant = Discriminant(target.y - start.y, distance, gravity, speed);
    const auto direction = [&](float sign) {
        const float angle =
            Elevation(sign * std::sqrt(std::max(discriminant, 0.0f)), distance, gravity, speed);
        return Normalized(across) * std::cos(angle) + kUp * std::sin(angle);
    };
    return {direction(1), direction(-1), discriminant >= 0};
}

std::optional<float> ProjectileHelper::ComputeTimeToHitGround(Vec3 start, Vec3 velocity, float groundLevel,
                                                              float gravity) {
    const float discriminant = Squared(velocity.y) + 2 * gravity * (groundLevel - start.y);
    if (discriminant < 0) return std::nullopt;
    const float root = std::sqrt(discriminant);
    const float time = std::max((root - velocity.y) / gravity, (-velocity.y - root) / gravity);
    return time >= 0 ? std::optional(time) : std::nullopt;
}

Vec3 ProjectileHelper::ComputePositionAtTimeAhead(Vec3 position, Vec3 velocity, float gravity,
                                                  float timeAhead) {
    return position + velocity * timeAhead + kUp * (0.5f * gravity * Squared(timeAhead));
}

Vec3 ProjectileHelper::ComputeVelocityAtTimeAhead(Vec3 velocity, float gravity, float timeAhead) {
    return velocity + kUp * (gravity * timeAhead);
}

Vec3 ProjectileHelper::ComputeVelocityToHitTargetAtTime(Vec3 start, Vec3 target, float gravity, float time) {
    if (time <= 0) Log::Error("ComputeStartVelocity called with invalid timeToTargetPosition");
    if (time == 0) return {};
    return (target - start - kUp * (0.5f * gravity * Squared(time))) / time;
}

void ProjectileHelper::UpdateProjectile(Vec3& position, Vec3& velocity, float gravity, float deltaTime) {
    position += velocity * deltaTime;
    velocity.y += gravity * deltaTime;
}

float ProjectileHelper::ComputeGravityToReachTargetWithSpeedAndElevation(float distance, float height,
                                                                         float elevation, float speed) {
    return 2 * Squared(std::cos(elevation) * speed / distance) * (height - distance * Tan(elevation));
}

std::optional<float> ProjectileHelper::ComputeSpeedToReachTargetWithElevation(Vec3 start, Vec3 target,
                                                                              float elevation,
                                                                              float gravity) {
    const float distance = glm::length(Flat(target - start));
    const float height = target.y - start.y;
    if (elevation == kPi / 2) {
        if (distance > 0) return std::nullopt;
        return height <= 0 ? 0 : std::sqrt(-2 * gravity * height);
    }
    const float drop = height - distance * Tan(elevation);
    if (drop >= 0) return std::nullopt;
    return std::sqrt(gravity * Squared(distance) / (2 * Squared(std::cos(elevation)) * drop));
}

std::optional<float> ProjectileHelper::ComputeSpeedToReachFlatRangeWithElevation(float elevation, float range,
                                                                                 float gravity) {
    if (elevation <= 0) return std::nullopt;
    const float squaredLevelSpeed = range * gravity / (-2 * Tan(elevation));
    if (squaredLevelSpeed < 0) return std::nullopt;
    return std::sqrt(squaredLevelSpeed) / std::cos(elevation);
}

std::optional<float> ProjectileHelper::ComputeElevationToHitTargetWithSpeed(float height, float distance,
                                                                            float gravity, float speed,
                                                                            bool useSmallerAngle) {
    const float discriminant = Discriminant(height, distance, gravity, speed);
    if (discriminant < 0) return std::nullopt;
    return Elevation(useSmallerAngle ? -std::sqrt(discriminant) : std::sqrt(discriminant), distance, gravity,
                     speed);
}

}  // namespace framework
