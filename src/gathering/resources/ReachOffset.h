#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gathering {

/// Keeps its object at its parent's position plus `offset` in the world's axes, whatever the parent's turn.
/// The camera looks north from above, so a tall crown is seen behind the foot of its tree: the volume in
/// which the tree is worked moves that way too, as far as the picture does.
class ReachOffset final : public engine::Component {
public:
    static void Describe(engine::Schema<ReachOffset>& schema);

private:
    void OnEnable() override;

    engine::Vec3 offset{0};  ///< Metres.
};

}  // namespace gathering
