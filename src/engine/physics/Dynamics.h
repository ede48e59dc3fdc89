#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Bullet.h"

namespace engine {

class ColliderProxy;

/// Bullet's simulation: the dynamic bodies, and every other solid collider as something immovable.
/// A body's user pointer is its `BodyProxy`, and that of an immovable its `ColliderProxy`.
class Dynamics {
public:
    struct Touch {
        ColliderProxy* first;
        ColliderProxy* second;
        bool firm;  ///< Otherwise they are only very close.
    };

    Dynamics();
    ~Dynamics();

    void Add(btRigidBody& body);
    /// Adds an immovable, or follows its move.
    void Place(btCollisionObject& immovable);
    /// Nothing for what is not in the simulation.
    void Remove(btCollisionObject& object);

    void Step(float seconds);
    /// In no particular order; a pair may be listed more than once.
    std::vector<Touch> Touches() const;

private:
    class Filter;
    class World;
    struct Stages;

    std::unique_ptr<Stages> stages;
    std::unique_ptr<World> world;
};

}  // namespace engine
