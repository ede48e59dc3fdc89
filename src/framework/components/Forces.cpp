#include "framework/components/Forces.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "framework/state/GameStateObservables.h"

namespace framework {

using namespace engine;

void Bump::Describe(Schema<Bump>& schema) {
    schema.Field("rigidbody", &Bump::rigidbody);
    schema.Field("collider", &Bump::collider);
    schema.Field("force", &Bump::force);
    schema.Field("forceMode", &Bump::forceMode);
    schema.Field("targetTags", &Bump::targetTags);
    schema.Field("forceDirection", &Bump::forceDirection);
    schema.Field("useCollisionNormalAsForceDirection", &Bump::useCollisionNormalAsForceDirection);
}

void Bump::Start() {
    if (rigidbody) {
        rigidbody->ObserveCollisionEnter().Subscribe(Lifetime(), [this](const Handle<Collider>& other) {
            Rigidbody* body = other->AttachedBody();
            body ? Push(*body) : Log::Info("null rigidbody");
        });
    }
    if (collider) {
        collider->ObserveTriggerEnter().Subscribe(Lifetime(), [this](const Handle<Collider>& other) {
            if (Rigidbody* body = other->AttachedBody()) Push(*body);
        });
    }
}

void Bump::Push(Rigidbody& body) const {
    if (std::ranges::find(targetTags, body.Object().Tag()) == targetTags.end()) return;
    const Vec3 direction =
        useCollisionNormalAsForceDirection ? body.Position() - Object().Position() : forceDirection;
    body.AddForce(direction * force, forceMode);
}

void QuadraticDrag::Describe(Schema<QuadraticDrag>& schema) {
    schema.Field("rigidbody", &QuadraticDrag::rigidbody);
    schema.Field("constant", &QuadraticDrag::constant);
    schema.Field("dragForceMode", &QuadraticDrag::dragForceMode);
    schema.Method("Constant", &QuadraticDrag::Constant);
    schema.Method("SetConstant", &QuadraticDrag::SetConstant);
    schema.Method("DragForceMode", &QuadraticDrag::DragForceMode);
    schema.Method("SetDragForceMode", &QuadraticDrag::SetDragForceMode);
}

void QuadraticDrag::Start() {
    if (!rigidbody) rigidbody = Object().RequireComponent<Rigidbody>();
    GameStateObservables::Instance().ObserveGameFixedUpdate().Subscribe(Lifetime(), [this] { Brake(); });
}

void QuadraticDrag::Brake() const {
    if (!Enabled() || !rigidbody) return;
    const Vec3 velocity = rigidbody->Velocity();
    rigidbody->AddForce(-velocity * glm::length(velocity) * Constant(), DragForceMode());
}

}  // namespace framework
