#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Rigidbody.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace agents {

struct HitParams {
    engine::Vec3 point;
};

/// Turns a beaten character into loose bodies, pushed away from the last projectile that hit it.
class Ragdoll final : public engine::Component {
public:
    static void Describe(engine::Schema<Ragdoll>& schema);

    void SetHitParams(const HitParams& params) { lastHit = params; }
    void Activate();

private:
    void Awake() override { SetKinematic(true); }
    void SetKinematic(bool kinematic) const;

    engine::Handle<engine::Animator> animator;
    std::vector<engine::Handle<engine::Rigidbody>> rigidbodies;
    engine::Handle<engine::Rigidbody> hip;  ///< Takes the push.
    float forceAmount = 0;
    engine::ForceMode forceMode = engine::ForceMode::Force;

    std::optional<HitParams> lastHit;
};

class IgnoreCollisionBetweenColliders final : public engine::Component {
public:
    static void Describe(engine::Schema<IgnoreCollisionBetweenColliders>& schema);

private:
    void Start() override;

    engine::Handle<engine::Collider> sourceCollider;
    std::vector<engine::Handle<engine::Collider>> targetColliders;
};

}  // namespace agents
