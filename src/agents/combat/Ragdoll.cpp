/*
 * Hands a character over from animation to physics, and separately lets chosen colliders pass
 * through each other. Bodies are kinematic from Awake on. SetHitParams keeps the latest hit, and
 * Activate frees the bodies and pushes the hip away from that hit, so the hit must be set before
 * the activation.
 */
#include "agents/combat/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/GameObject.h"

namespace agents {

void Ragdoll::Describe(engine::Schema<Ragdoll>& schema) {
    schema.Required("animator", &Ragdoll::animator);
    schema.Required("rigidbodies", &Ragdoll::rigidbodies);
    schema.Required("hip", &Ragdoll::hip);
    schema.Field("forceAmount", &Ragdoll::forceAmount);
    schema.Field("forceMode", &Ragdoll::forceMode);
    schema.Method("Activate", &Ragdoll::Activate);
}

void Ragdoll::SetKinematic(bool kinematic) const {
    for (const auto& body : rigidbodies) {
        if (body) body->SetKinematic(kinematic);
    }
}

void Ragdoll::Activate() {
    // The animator goes off first, or it would keep posing the limbs that physics is about to
    // move.
    animator->SetEnabled(false);
    SetKinematic(false);

    // A fallback, so that a ragdoll without a stored hit is still pushed some way.
    engine::Vec3 direction = engine::Random::Shared().OnUnitSphere();
    if (lastHit) {
        // Points from the hit to the hip: a hit at (0, 1, 0) with the hip at (0, 1, 2) gives (0,
        // 0, 1).
        direction = engine::Normalized(hip->Object().Position() - lastHit->point);
    } else {
        engine::Log::Error("[Ragdoll] {} was activated without a hit", Object().Name());
    }
    // Not normalised again: the steeper the hit, the weaker the push.
    engine::NextFrame().Subscribe(Lifetime(), [this, push = engine::Flat(direction) * forceAmount] {
        if (hip) hip->AddForce(push, forceMode);
    });
}

void IgnoreCollisionBetweenColliders::Describe(engine::Schema<IgnoreCollisionBetweenColliders>& schema) {
    schema.Required("sourceCollider", &IgnoreCollisionBetweenColliders::sourceCollider);
    schema.Field("targetColliders", &IgnoreCollisionBetweenColliders::targetColliders);
}

void IgnoreCollisionBetweenColliders::Start() {
    for (const auto& target : targetColliders) {
        // Empty or destroyed entries are skipped, and the remaining pairs still take effect.
        if (sourceCollider && target) engine::Physics::IgnoreCollision(*sourceCollider, *target);
    }
}

}  // namespace agents
