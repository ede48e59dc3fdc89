#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Dynamics.h"

namespace engine {

class BodyProxy;

/// Carries an object's contact streams; it is added when someone first asks for them.
class ContactRelay final : public Component {
public:
    Subject<Handle<Collider>> triggerEntered;
    Subject<Handle<Collider>> collisionEntered;
};

/// The runtime's colliders and bodies, and the physics step. It visits only those that have changed or move.
class PhysicsWorld {
public:
    enum class Kinds { Solid, Trigger, Both };

    PhysicsWorld();

    LayerMask LayersMeeting(int layer) const { return meeting[layer]; }
    Dynamics& Simulation() { return dynamics; }
    /// Those whose bounds touch `area`, in the order of their enabling.
    std::vector<ColliderProxy*> Near(const Bounds& area, LayerMask layers, Kinds kinds);

    std::uint64_t NextSerial() { return ++serials; }
    void NoteChange(ColliderProxy& collider);
    /// Brings the simulation up to date with the colliders that have changed.
    void SeatChanged();
    /// Steps the body until it is idle.
    void Follow(BodyProxy& body);
    void Forget(ColliderProxy& collider);
    void Forget(BodyProxy& body);

private:
    using SerialPair = std::pair<std::uint64_t, std::uint64_t>;

    struct Contact {
        SerialPair order;
        Handle<Collider> first;
        Handle<Collider> second;
        bool trigger = false;
    };

    static Contact ContactBetween(const ColliderProxy& a, const ColliderProxy& b, bool trigger);
    static void Tell(const Handle<Collider>& collider, const Handle<Collider>& other, bool trigger);

    ColliderIndex& IndexOf(const ColliderProxy& collider);
    void RefreshStale();
    void Simulate();
    void FindCollisions();
    void FindTriggerContacts(ColliderProxy& collider);
    void DeliverContacts();

    std::array<LayerMask, 32> meeting;
    std::uint64_t serials = 0;
    ColliderIndex solids;
    ColliderIndex triggers;
    Dynamics dynamics;

    std::vector<ColliderProxy*> stale;
    std::vector<ColliderProxy*> changed;
    std::vector<BodyProxy*> moving;
    std::vector<SerialPair> colliding;  ///< Sorted.
    std::vector<Contact> begun;
};

}  // namespace engine
