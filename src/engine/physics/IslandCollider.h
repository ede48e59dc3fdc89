#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes the `Island` on its object solid: the ground, the plateaus, and an invisible wall along the shore
/// that is open at the crossings.
class IslandCollider final : public Component {
private:
    void Awake() override;
};

}  // namespace engine
