/*
 * Moves a projectile and reports what it strikes as a stream of hits. Awake fixes the launch point
 * and the squared range; StartMovement then reports a collider that is already touched, or returns
 * a stream that calls Fly when subscribed. In flight, fixed updates move the body while trigger
 * events become hits. Both are bound to the observer's lifetime, so unsubscribing also halts the
 * projectile.
 */
#include "agents/combat/Projectile.h"

#include "agents/combat/Ragdoll.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/influence/Influence.h"

namespace agents {

using engine::Collider;
using gathering::IInteractable;

void Projectile::Describe(engine::Schema<Projectile>& schema) {
    schema.Required("rigidbody", &Projectile::rigidbody);
    schema.Required("targetTags", &Projectile::targetTags);
    schema.Required("myCollider", &Projectile::myCollider);
    schema.Required("speed", &Projectile::speed);
    schema.Required("range", &Projectile::range);
    schema.Field("targetLayers", &Projectile::targetLayers);
}

void Projectile::Awake() {
    initialPosition = rigidbody->Position();
    // Computed once, so later changes to `range` have no effect. A range of 20 gives 400, and a
    // projectile exactly 20 away is still in range.
    sqrRange = range.Value() * range.Value();
}

bool Projectile::IsInRange() const {
    return engine::DistanceSquared(initialPosition, rigidbody->Position()) <= sqrRange;
}

engine::Stream<Projectile::Hit> Projectile::StartMovement() {
    // The overlap is tested at the call itself, whereas a flight waits for its subscriber.
    if (const Collider* touched = FindOverlap()) {
        return engine::Just(Hit(touched->Object().GetComponentInParents<IInteractable>()))
            .Delay(engine::NextFrame());
    }
    // The stream can outlive the projectile, so it holds a handle. If the projectile is gone by
    // the time of subscription, the stream completes without a hit.
    return engine::Stream<Hit>::Create([self = engine::Handle(this)](const engine::Observer<Hit>& observer) {
        self ? self->Fly(observer) : observer.Complete();
    });
}

Collider* Projectile::FindOverlap() const {
    const engine::Bounds bounds = myCollider->WorldBounds();
    for (Collider* other : engine::Physics::OverlapBox(bounds.Center(), bounds.HalfExtents(),
                                                       Object().Rotation(), targetLayers)) {
        // Layers narrow the query and tags decide; the first match in the query's order wins, not
        // the nearest.
        if (targetTags.Filter(other->Object())) return other;
    }
    return nullptr;
}

void Projectile::Fly(const engine::Observer<Hit>& observer) {
    const engine::Lifespan flight = observer.Lifetime();
    // Covers destruction from outside, which would otherwise leave the subscriber without a
    // completion.
    Object().ObserveDestroyed().Subscribe(flight, [observer] { observer.Complete(); });

    framework::GameStateObservables::Instance().ObserveGameFixedUpdate().Subscribe(flight, [this, observer] {
        if (IsInRange()) {
            // The range is checked before the move, so the last step may end up to one step beyond
            // it. If a physics step lasted 0.02 seconds, a speed of 30 would give 0.6 metres per
            // step.
            const engine::Vec3 step = Object().Forward() * speed.Value() * engine::Clock::kPhysicsStep;
            rigidbody->MovePosition(rigidbody->Position() + step);
        } else {
            Object().Destroy();
            observer.Complete();
        }
    });

    rigidbody->ObserveTriggerEnter().Subscribe(
        flight, [this, observer](const engine::Handle<Collider>& other) {
            if (!other || !targetTags.Filter(other->Object())) return;
            // The ragdoll learns the hit point before the observer hears of the hit, so a
            // subscriber that activates the ragdoll in response finds it set. The stream stays
            // open afterwards, and one flight can report several hits.
            RegisterHit(other->Object());
            observer.Next(other->Object().GetComponentInParents<IInteractable>());
        });
}

void Projectile::RegisterHit(const engine::GameObject& struck) const {
    // The projectile's own position serves as the point of contact.
    if (auto* ragdoll = struck.GetComponentInParents<Ragdoll>()) ragdoll->SetHitParams({Object().Position()});
}

}  // namespace agents
