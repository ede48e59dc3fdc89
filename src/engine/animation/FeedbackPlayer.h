#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An effect that answers something in the game: it plays every particle system on and under its object,
/// shakes the camera and punches the size of whom it is about. Graphs find it by name
/// on a blackboard.
class FeedbackPlayer final : public Component {
public:
    static void Describe(Schema<FeedbackPlayer>& schema);

    /// Where it stands.
    void Play();
    /// Moves to `subject` first; with none it is `Play`.
    void PlayAt(GameObject* subject);

private:
    void Punch(GameObject& subject);

    float shake = 0;          ///< Metres.
    Vec3 punch{0};            ///< A share of the subject's size.
    std::string punchedPart;  ///< The name of the subject's descendant that is punched in its place.
    float duration = 0.3f;    ///< Seconds of the shake and the punch.

    Subscription punching;
};

}  // namespace engine
