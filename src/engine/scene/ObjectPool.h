#pragma once

#include "engine/scene/Template.h"

namespace engine {

/// Reuses short-lived copies of a template. A reused copy is enabled again, but does not wake or start again.
class ObjectPool {
public:
    static void Describe(Schema<ObjectPool>& schema);

    static GameObject& Spawn(const Template& source, Vec3 position);
    /// Deactivates a copy and keeps it for the next `Spawn`; an object from elsewhere is destroyed.
    static void Despawn(GameObject& object);
};

}  // namespace engine
