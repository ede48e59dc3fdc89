#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gathering {

/// Keeps its object at its parent's position plus `offset` in the world's axes, whatever the parent's turn,
/// also after the parent moves. The camera looks north from above, so a tall crown is seen behind the foot of
/// its tree: the volume in which the tree is worked moves that way too, as far as the picture does. A round
/// thing looks the same however it is turned, so its volume may keep `square` to the world, and with it the
/// picture's width. A crown that leans out over one side of its trunk moves the volume by `lean`, which turns
/// with the parent.
class ReachOffset final : public engine::Component {
public:
    static void Describe(engine::Schema<ReachOffset>& schema);

private:
    void OnEnable() override;
    void Place();

    engine::Vec3 offset{0};  ///< Metres.
    engine::Vec3 lean{0};    ///< Metres, in the parent's own axes.
    bool square = false;
    bool pending = false;  ///< A move of the parent waits for the next frame.
};

}  // namespace gathering
