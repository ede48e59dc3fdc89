/*
 * Keeps solid and trigger colliders in two indexes and runs the physics step over what has changed
 * or moves. NoteChange queues a collider; queries refresh the queue first, while the step also
 * seats it in the simulation, lets the bodies move, and then looks for new contacts. Solid
 * contacts come from the simulation's touches, trigger contacts from shape tests. Both wait in
 * `begun` until DeliverContacts tells the two sides.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/data/Assets.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Makes the table symmetric, so one side's entry is enough: if layer 6 lists 7, bit 7 is set for 6
// and bit 6 for 7. A layer that is never mentioned meets nothing.
std::array<LayerMask, 32> ReadLayerTable() {
    std::array<LayerMask, 32> meeting;
    meeting.fill({0});
    for (const auto& [name, others] : Assets::Get(Json("project/collisions")).AsObject()) {
        const int layer = ReadLayer(Json(name));
        for (const Json& entry : others.AsArray()) {
            const int other = ReadLayer(entry);
            meeting[layer].bits |= 1u << other;
            meeting[other].bits |= 1u << layer;
        }
    }
    return meeting;
}

/// The parts of one thing do not trigger each other.
bool BelongTogether(const Collider& a, const Collider& b) {
    if (a.Object().IsUnder(b.Object()) || b.Object().IsUnder(a.Object())) return true;
    const Rigidbody* body = a.AttachedBody();
    // Without the null check, two colliders with no body would count as parts of one thing.
    return body && body == b.AttachedBody();
}

template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : meeting(ReadLayerTable()) {
    Runtime& runtime = Runtime::Current();
    runtime.Attach(Phase::PhysicsSimulate, [this] { Simulate(); });
    runtime.Attach(Phase::PhysicsContacts, [this] { DeliverContacts(); });
    runtime.Attach(Phase::Update, [this] {
        for (BodyProxy* body : moving) body->Show(Clock::PhysicsStepFraction());
    });
}

ColliderIndex& PhysicsWorld::IndexOf(const ColliderProxy& collider) {
    return collider.Owner().IsTrigger() ? triggers : solids;
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const Bounds& area, LayerMask layers, Kinds kinds) {
    RefreshStale();
    std::vector<ColliderProxy*> found;
    if (kinds != Kinds::Trigger) solids.Collect(area, layers, found);
    if (kinds != Kinds::Solid) triggers.Collect(area, layers, found);
    std::ranges::sort(found, {}, &ColliderProxy::Serial);
    return found;
}

// The flags keep a collider from being queued twice. There are two queues because any query
// empties `stale`, while `changed` must last until the step has looked for trigger contacts.
void PhysicsWorld::NoteChange(ColliderProxy& collider) {
    if (!std::exchange(collider.stale, true)) stale.push_back(&collider);
    if (!std::exchange(collider.changed, true)) changed.push_back(&collider);
}

void PhysicsWorld::RefreshStale() {
    for (ColliderProxy* collider : stale) {
        collider->stale = false;
        collider->Refresh();
        IndexOf(*collider).Update(*collider);
    }
    stale.clear();
}

void PhysicsWorld::SeatChanged() {
    RefreshStale();
    for (ColliderProxy* collider : changed) collider->Seat();
}

void PhysicsWorld::Follow(BodyProxy& body) {
    if (!Holds(moving, &body)) moving.push_back(&body);
}

// Overlaps are recorded on both sides, so the collider's own list leads to the partners that point
// back to it. `colliding` needs no cleaning here, since it holds serials, not pointers.
void PhysicsWorld::Forget(ColliderProxy& collider) {
    IndexOf(collider).Remove(collider);
    if (collider.stale) std::erase(stale, &collider);
    if (collider.changed) std::erase(changed, &collider);
    for (ColliderProxy* other : collider.overlapping) std::erase(other->overlapping, &collider);
}

void PhysicsWorld::Forget(BodyProxy& body) {
    std::erase(moving, &body);
}

void PhysicsWorld::Simulate() {
    SeatChanged();
    bool awake = false;
    // `|=` does not short-circuit, so BeginStep reaches each body even once one is awake.
    for (BodyProxy* body : moving) awake |= body->BeginStep();
    // With no body awake, `colliding` stays as it is, so resting pairs are not announced anew when
    // a body wakes.
    if (awake) {
        dynamics.Step(Clock::kPhysicsStep);
        FindCollisions();
    }
    for (BodyProxy* body : moving) body->EndStep();
    std::erase_if(moving, [](const BodyProxy* body) { return body->Idle(); });

    // The bodies have moved their colliders once more.
    const std::vector<ColliderProxy*> carried = stale;
    // This empties `stale`, hence the copy above: only what became stale since the first seating
    // is seated again.
    RefreshStale();
    for (ColliderProxy* collider : carried) collider->Seat();
    for (ColliderProxy* collider : changed) {
        collider->changed = false;
        FindTriggerContacts(*collider);
    }
    changed.clear();
}

PhysicsWorld::Contact PhysicsWorld::ContactBetween(const ColliderProxy& a, const ColliderProxy& b,
                                                   bool trigger) {
    if (a.Serial() > b.Serial()) return ContactBetween(b, a, trigger);
    return {{a.Serial(), b.Serial()}, a.Owner(), b.Owner(), trigger};
}

void PhysicsWorld::FindCollisions() {
    std::vector<SerialPair> now;
    for (const Dynamics::Touch& touch : dynamics.Touches()) {
        const Contact contact = ContactBetween(*touch.first, *touch.second, false);
        const bool known = std::ranges::binary_search(colliding, contact.order);
        // A new pair needs a firm touch, but a known one lasts while the two are merely close, so
        // a slight bounce does not begin it again.
        if (!known && !touch.firm) continue;
        // Keeps `now` sorted for the next step's binary search and drops pairs listed twice.
        const auto place = std::ranges::lower_bound(now, contact.order);
        if (place != now.end() && *place == contact.order) continue;
        now.insert(place, contact.order);
        if (!known) begun.push_back(contact);
    }
    colliding = std::move(now);
}

void PhysicsWorld::FindTriggerContacts(ColliderProxy& collider) {
    // Solid against solid is left to the simulation.
    const Kinds partners = collider.Owner().IsTrigger() ? Kinds::Both : Kinds::Trigger;
    std::vector<ColliderProxy*> now = Near(collider.WorldBounds(), meeting[collider.Layer()], partners);
    std::erase_if(now, [&](const ColliderProxy* other) {
        return other == &collider || !collider.Meets(*other) || !collider.Placed().Overlaps(other->Placed());
    });
    for (ColliderProxy* other : collider.overlapping) {
        if (!Holds(now, other)) std::erase(other->overlapping, &collider);
    }
    for (ColliderProxy* other : now) {
        if (Holds(collider.overlapping, other)) continue;
        // Recorded on both sides at once: if the partner has changed too, its own turn finds the
        // pair known and does not begin it again. Parts of one thing are recorded as well, but not
        // reported.
        other->overlapping.push_back(&collider);
        if (!BelongTogether(collider.Owner(), other->Owner()))
            begun.push_back(ContactBetween(collider, *other, true));
    }
    collider.overlapping = std::move(now);
}

void PhysicsWorld::DeliverContacts() {
    std::ranges::sort(begun, {}, &Contact::order);
    const auto present = [](const Handle<Collider>& collider) { return collider && collider->proxy; };
    // Taken out whole, so that `begun` is empty for the next step.
    for (const Contact& contact : std::exchange(begun, {})) {
        // An earlier handler may have taken one of them away.
        if (!present(contact.first) || !present(contact.second)) continue;
        Tell(contact.first, contact.second, contact.trigger);
        Tell(contact.second, contact.first, contact.trigger);
    }
}

void PhysicsWorld::Tell(const Handle<Collider>& collider, const Handle<Collider>& other, bool trigger) {
    const auto emit = [&](const auto* listener) {
        if (!listener || !collider || !other) return;
        (trigger ? listener->triggerEntered : listener->collisionEntered).EmitGuarded(other);
    };
    if (!collider) return;
    const GameObject& object = collider->Object();
    const Rigidbody* body = collider->AttachedBody();
    emit(collider.Get());
    emit(object.GetComponent<ContactRelay>());
    // A collider on the body's own object has already reached this relay, and would otherwise be
    // told twice.
    if (body && &body->Object() != &object) emit(body->Object().GetComponent<ContactRelay>());
}

}  // namespace engine
