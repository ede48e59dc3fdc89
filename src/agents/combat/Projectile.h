#pragma once

#include "engine/scene/Layers.h"
#include "framework/blackboards/HybridVariable.h"
#include "framework/components/TagFilter.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace gathering {
class IInteractable;
}

namespace agents {

/// An arrow. It flies straight ahead while a game runs, and destroys itself only when it is out of range.
class Projectile final : public engine::Component {
public:
    using Hit = engine::Handle<gathering::IInteractable>;

    static void Describe(engine::Schema<Projectile>& schema);

    /// The flight, as its hits; a hit on something without an interactable is none. What it already touches
    /// is hit on the next frame, without a flight.
    engine::Stream<Hit> StartMovement();
    bool IsInRange() const;

private:
    void Awake() override;
    engine::Collider* FindOverlap() const;
    void Fly(const engine::Observer<Hit>& observer);
    void RegisterHit(const engine::GameObject& struck) const;

    engine::Handle<engine::Rigidbody> rigidbody;
    framework::TagFilter targetTags;
    engine::Handle<engine::Collider> myCollider;
    framework::HybridVariable<float> speed;  ///< Metres per second.
    framework::HybridVariable<float> range;
    engine::LayerMask targetLayers;  ///< Of the test at launch.

    engine::Vec3 initialPosition;
    float sqrRange = 0;
};

}  // namespace agents
