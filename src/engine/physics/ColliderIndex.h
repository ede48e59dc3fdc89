#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Bullet.h"
#include "engine/scene/Layers.h"

namespace engine {

class ColliderProxy;

/// Finds colliders by place. Each layer has a tree of its own, so a search never meets the other layers.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    /// Adds the collider, or follows its bounds.
    void Update(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    /// Adds those whose bounds touch `area`, in no particular order.
    void Collect(const Bounds& area, LayerMask layers, std::vector<ColliderProxy*>& found) const;

private:
    std::unique_ptr<btDbvt[]> trees;
    std::uint32_t occupied = 0;  ///< One bit for each tree that has leaves.
};

}  // namespace engine
