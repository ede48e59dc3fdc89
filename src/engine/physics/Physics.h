#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/Stream.h"
#include "engine/scene/Layers.h"

namespace engine {

inline constexpr int kGroundLayer = 6;
inline constexpr int kObstacleLayer = 7;
inline constexpr int kShoreLayer = 8;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

/// Questions about the enabled colliders as they stand now. Lists are in the order of their enabling.
class Physics {
public:
    static constexpr float kGravity = -9.81f;

    /// The nearest hit. Rays pass through triggers, through colliders that they start in, and through all
    /// that is under `ignore`.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = {},
                                         const GameObject* ignore = nullptr);

    /// Overlaps include triggers.
    static std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation,
                                             LayerMask layers = {});
    static std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask layers = {});
    /// All within `radius` of the line between two points.
    static std::vector<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers = {});
    static std::vector<Collider*> CollidersOn(LayerMask layers);

    /// From now on the two neither collide nor trigger each other.
    static void IgnoreCollision(Collider& first, Collider& second);

    /// The other collider of each contact that begins on the object's colliders, or on those of its body.
    /// Contacts are delivered after the physics step.
    static Stream<Handle<Collider>> ObserveTriggerEnter(GameObject& object);
    static Stream<Handle<Collider>> ObserveCollisionEnter(GameObject& object);
};

}  // namespace engine
